/*
 * Renders the maker site's pages: a home page linking to the update download, a notice page whose
 * values ride in mark-up comments, and the download itself, whose fixed bytes replace the mark-up
 * as the page's source.
 */
#include <string>
#include <string_view>

#include "sellercentre/Addresses.h"
#include "sellercentre/MarkupWriter.h"
#include "sellercentre/Pages.h"
#include "text/Gbk.h"

namespace sellercentre {
namespace {

using text::Utf16ToGbk;

// A tagged value as the notice carries it: name="value"/name.
void WriteTaggedValue(MarkupWriter& page, std::string_view name,
                      const std::optional<std::string>& value) {
  // An absent value writes no comment, so the notice then lacks that tag entirely rather than
  // carrying an empty one.
  if (!value) return;
  const std::string tag(name);
  page.Comment(tag + "=\"" + *value + "\"/" + tag);
}

}  // namespace

Page RenderMakerHomePage(const Hosts& hosts) {
  MarkupWriter page("Quorvane");
  page.Element("H1", {}, "Quorvane");
  page.Element("A", {{"href", UpdateAddress(hosts)}}, Utf16ToGbk(u"下载最新版本"));
  return page.Finish();
}

Page RenderNoticePage(const NoticeValues& notice) {
  MarkupWriter page(Utf16ToGbk(u"公告"));
  WriteTaggedValue(page, "url2", notice.startPage);
  WriteTaggedValue(page, "edition3", notice.edition);
  page.Element("P", {}, Utf16ToGbk(u"欢迎使用橱窗推荐助手。"));
  return page.Finish();
}

Page RenderUpdateDownload() {
  Page download = MarkupWriter("Quorvane.rar").Finish();
  // The length is given explicitly because the literal holds a zero byte, which would otherwise
  // end the string early.
  download.source = std::string("Rar!\x1A\x07\x00", 7);
  return download;
}

}  // namespace sellercentre
