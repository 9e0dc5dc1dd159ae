/*
 * Generates random documents from fixed tables of tags, attribute names, values, texts and
 * comment-like pieces, with an optional script that changes the last body element after loading.
 * All choices come from the caller's mt19937, so one seed gives one sequence of documents.
 * MakeTrickyDocument wraps random nested content in a fixed html, head and body frame, the body
 * carrying random attributes.
 */
#include "tests/qt/TrickyMarkup.h"

#include <span>
#include <string_view>

namespace tests::qt {

namespace {

// Besides common tags, these mix cases, void elements, raw-text elements, foreign svg and math,
// template, frameset and a non-ASCII name.
constexpr std::string_view kTags[] = {
    "div",      "P",        "span",   "a",     "table",   "tr",       "td",       "b",
    "Font",     "form",     "button", "ul",    "li",      "select",   "option",   "pre",
    "label",    "input",    "img",    "br",    "bgsound", "keygen",   "wbr",      "param",
    "basefont", "hr",       "script", "style", "xmp",     "iframe",   "noembed",  "noframes",
    "noscript", "textarea", "title",  "svg",   "math",    "template", "frameset", "dïv",
};

// Names differ in case, use a namespace prefix or hold =, a quote or <.
constexpr std::string_view kAttributeNames[] = {
    "class",   "id",    "name",    "title",      "href",     "src",    "action", "value",
    "checked", "width", "onclick", "style",      "promoted", "data-x", "Class",  "ONCLICK",
    "lang",    "alt",   "viewBox", "xlink:href", "=odd",     "a\"b",   "c<d",
};

constexpr std::string_view kValues[] = {
    "",
    "x",
    "goods-sid",
    "selectedIds:12",
    "a b",
    "a&b",
    "a&amp;b",
    "say &quot;hi&quot;",
    "it&#39;s",
    "a<b>c",
    "`x`",
    "a=b",
    "&nbsp;x",
    "\tx\n",
    "出售中的宝贝",
    "javascript:go('x')",
    " javascript:go(&quot;a&amp;b&quot;) ",
    "JavaScript:void(0)",
    "java\tscript:x",
    "javascript:go(&quot;a&quot;,'b')",
    "/list.htm?page=2&amp;x=1",
    "&unknown; &#x41; &copy;",
    "\uFEFFx",  // what a byte-order mark would be, at the start
    "\uFFFEx",  // and the same swapped
};

constexpr std::string_view kTexts[] = {
    "a & b", "&amp;",  "&lt;x&gt;", "&nbsp;", "中文", "x > y",   "\n",      "&quot;'",
    "a<b",   "&copy;", "  ",        "</p>",   "]]>",  "\uFEFFt", "\uFFFEt",
};

// The processing instruction and CDATA forms are read by an HTML parser as bogus comments outside
// foreign content.
constexpr std::string_view kComments[] = {"<!-- c -->", "<!---->",  "<!-- a -- b -->",
                                          "<!--<b>-->", "<?pi x?>", "<![CDATA[c]]>"};

// Each changes the document after its load; `e` is some element of the body.
constexpr std::string_view kScriptChanges[] = {
    "e.appendChild(document.createComment('x-->y'));",
    "e.appendChild(document.createComment('--><b></b><!--'));",
    "var s=document.createElement('script');s.text='</script><i></i><script>';e.appendChild(s);",
    "var s=document.createElement('style');s.textContent='a</style>b&<';e.appendChild(s);",
    "var s=document.createElement('xmp');s.textContent='</xmp>';e.appendChild(s);",
    "e.setAttribute('title','a\\u00a0b\"c');",
    "e.setAttribute('checked','true');",
    "e.style.color='red';",
    "e.appendChild(document.createTextNode('\\u00a0<&>'));",
    "e.appendChild(document.createTextNode('\\ufeff'));e.setAttribute('title','\\ufffex');",
    "e.appendChild(document.createElement('image'));",
    "var i=document.createElement('isindex');i.appendChild(document.createElement('b'));"
    "e.appendChild(i);",
    "var i=document.createElement('input');i.value='typed';i.checked=true;e.appendChild(i);",
    "var i=document.createElement('iframe');i.textContent='a&b<c';e.appendChild(i);",
    "e.innerHTML+='<svg><style>a&amp;b</style><image href=x></image></svg>';",
    "e.setAttribute('href',' javascript:a(\"&amp;\") ');",
    "var t=document.createElement('template');t.innerHTML='<b>x</b>';e.appendChild(t);",
    "var b=document.createElement('bgsound');b.appendChild(document.createTextNode('t'));"
    "e.appendChild(b);",
};

// T is given explicitly at each call, since an array argument does not deduce std::span<const T>.
template <class T>
const T& Pick(std::mt19937& random, std::span<const T> from) {
  return from[random() % from.size()];
}

std::string Attributes(std::mt19937& random) {
  std::string text;
  // Zero to three attributes; a name may repeat.
  const int count = static_cast<int>(random() % 4);
  for (int i = 0; i < count; ++i) {
    const std::string_view quote = random() % 2 ? "\"" : "'";
    std::string value(Pick<std::string_view>(random, kValues));
    // A value in single quotes may not hold one, nor one in double quotes a double quote.
    for (std::size_t at = value.find(quote); at != std::string::npos; at = value.find(quote, at)) {
      value.replace(at, 1, quote == "'" ? "&#39;" : "&quot;");
    }
    text += " " + std::string(Pick<std::string_view>(random, kAttributeNames)) + "=" +
            std::string(quote) + value + std::string(quote);
  }
  return text;
}

std::string Content(std::mt19937& random, int depth) {
  std::string text;
  const int pieces = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < pieces; ++i) {
    // Text and comment each come one time in four, an element two in four.
    switch (random() % 4) {
      case 0:
        text += Pick<std::string_view>(random, kTexts);
        break;
      case 1:
        text += Pick<std::string_view>(random, kComments);
        break;
      default: {
        const std::string tag(Pick<std::string_view>(random, kTags));
        text += "<" + tag + Attributes(random) + ">";
        // Nesting stops at depth 4, so elements are at most five levels deep under body.
        if (depth < 4) text += Content(random, depth + 1);
        // The end tag is written for every tag, void and raw-text ones included.
        text += "</" + tag + ">";
      }
    }
  }
  return text;
}

}  // namespace

TrickyDocument MakeTrickyDocument(std::mt19937& random) {
  TrickyDocument document;
  document.html = "<html><head><title>t</title></head><body" + Attributes(random) + ">" +
                  Content(random, 0) + "</body></html>";
  // Half the documents on average get a script; e is the body's last element in document order, or
  // the body when it has none.
  if (random() % 2) {
    document.script =
        "var all=document.body.getElementsByTagName('*');"
        "var e=all.length?all[all.length-1]:document.body;" +
        std::string(Pick<std::string_view>(random, kScriptChanges));
  }
  return document;
}

}  // namespace tests::qt
