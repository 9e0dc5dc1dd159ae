/*
 * Checks the mark-up read back from a loaded page. Each body is served inside a fixed page and
 * loaded in the rig's browser. The root's outer or inner mark-up is converted from UTF-16 to UTF-8
 * and compared with an expected text. In that text tag names are upper case, a TBODY is supplied,
 * and values are quoted only where the cases below require it.
 */
#include <gtest/gtest.h>

#include "platform/qt/TextConversion.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

struct MarkupCase {
  const char* name;
  const char* body;      // as the server sends it, UTF-8
  const char* expected;  // the BODY element's mark-up as read back
};

// For example <div promoted=0> reads back as <DIV promoted="0">, while a standard attribute such
// as width=50 stays bare, and a bare checked becomes checked="".
const MarkupCase kCases[] = {
    {"plain standard values stand bare",
     "<table><tr class=goods-sid><td width=50>x</td></tr></table>",
     "<TABLE><TBODY><TR class=goods-sid><TD width=50>x</TD></TR></TBODY></TABLE>"},
    {"a colon is printable", "<input id='selectedIds:12' type=checkbox>",
     "<INPUT id=selectedIds:12 type=checkbox>"},
    {"a query holds '=' and '&'", "<a href='/list.htm?page=2&amp;x=1' target=_blank>next</a>",
     "<A href=\"/list.htm?page=2&amp;x=1\" target=_blank>next</A>"},
    {"Chinese text is quoted", "<span title='出售中的宝贝'>出售中的宝贝</span>",
     "<SPAN title=\"出售中的宝贝\">出售中的宝贝</SPAN>"},
    {"a non-standard attribute is always quoted", "<div promoted=0 data-id=7></div>",
     "<DIV promoted=\"0\" data-id=\"7\"></DIV>"},
    {"names keep the document's case", "<div Class=a ONCLICK=go()></div>",
     "<DIV class=a onclick=go()></DIV>"},
    {"blank, quotes, backquote, angle brackets are quoted",
     "<p title='a b'></p><p title='it&#39;s'></p><p title='say &quot;x&quot;'></p>"
     "<p title='`x`'></p><p title='a&lt;b'></p>",
     "<P title=\"a b\"></P><P title=\"it's\"></P><P title=\"say &quot;x&quot;\"></P>"
     "<P title=\"`x`\"></P><P title=\"a<b\"></P>"},
    {"an empty value is quoted", "<input value='' checked>", "<INPUT value=\"\" checked=\"\">"},
    {"text keeps its entities", "<b>a &amp; b &lt; c &gt; d&nbsp;e</b>",
     "<B>a &amp; b &lt; c &gt; d&nbsp;e</B>"},
    {"comments stand as written", "<!-- url2=\"x\"/url2 --><i>y</i>",
     "<!-- url2=\"x\"/url2 --><I>y</I>"},
    {"script text is not escaped", "<script>if (a < b && c) {}</script>",
     "<SCRIPT>if (a < b && c) {}</SCRIPT>"},
    {"void elements have no end tag", "a<br>b<img src=x.png><hr>", "a<BR>b<IMG src=x.png><HR>"},
};

class MarkupTest : public testing::Test {
 protected:
  // Every call serves its body at the same path /page.htm and loads it, so each case of the loop
  // reads the body just given; the result is the whole root element's mark-up.
  std::string BodyMarkup(const std::string& body) {
    site.Page("/page.htm", "<html><head></head><body>" + body + "</body></html>",
              "text/html; charset=utf-8");
    rig.Load(site.Address("/page.htm"));
    return platform::qt::FromUtf16(rig.browser.CurrentDocument()->RootOuterHtml()).toStdString();
  }

  LocalSite site;
  BrowserRig rig;
};

TEST_F(MarkupTest, ElementsTextsAndCommentsInTheLegacyStyle) {
  // EXPECT rather than ASSERT lets every case run, and the case's name marks a failing one.
  for (const MarkupCase& markupCase : kCases) {
    EXPECT_EQ(BodyMarkup(markupCase.body),
              std::string("<HTML><HEAD></HEAD><BODY>") + markupCase.expected + "</BODY></HTML>")
        << markupCase.name;
  }
}

TEST_F(MarkupTest, InnerMarkupIsTheRootsContent) {
  BodyMarkup("<p class=x>text</p>");
  EXPECT_EQ(platform::qt::FromUtf16(rig.browser.CurrentDocument()->RootInnerHtml()).toStdString(),
            "<HEAD></HEAD><BODY><P class=x>text</P></BODY>");
}

TEST_F(MarkupTest, MarkupFollowsChangesMadeThroughTheDocument) {
  BodyMarkup("<input type=checkbox id=c>");
  const auto document = rig.browser.CurrentDocument();
  // The attribute added through the document shows at the end of the element, with a bare value.
  document->ElementById(u"c")->SetAttribute(u"checked", u"true", 0);
  EXPECT_EQ(platform::qt::FromUtf16(document->RootInnerHtml()).toStdString(),
            "<HEAD></HEAD><BODY><INPUT type=checkbox id=c checked=true></BODY>");
}

}  // namespace
}  // namespace tests::qt
