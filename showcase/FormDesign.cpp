/*
 * Describes the main window as data: the window's title and bounds, and a fixed table of controls.
 * Each control names its parent by name, with an empty name meaning the window itself. Captions
 * are UTF-16 literals, converted to GBK once when the table is first built.
 */
#include "showcase/FormDesign.h"

#include "showcase/Edition.h"
#include "text/Gbk.h"

namespace showcase {

using text::Utf16ToGbk;

namespace {

using platform::ControlDesign;
using Kind = platform::ControlKind;
// For controls that take no place in their parent's tab order: labels, the timer and the status
// bar.
constexpr int kNone = platform::kNoTabOrder;

// Keeps each table row to one call; the caption is optional, and the browsers, Panel1, Timer1,
// StatusBar1 and Edit4 are given none.
ControlDesign Design(const char* name, Kind kind, const char* parent, int left, int top, int width,
                     int height, int tabOrder, std::u16string_view caption = u"") {
  return ControlDesign{name, kind, parent, left, top, width, height, tabOrder, Utf16ToGbk(caption)};
}

}  // namespace

platform::WindowDesign MainWindowDesign() {
  // The title comes from the edition header, so the window names the edition the notice is
  // compared with. 918 and 510 match the status bar's right and bottom edges (0 + 918, 482 + 28).
  return platform::WindowDesign{std::string(kWindowTitle), 354, 226, 918, 510};
}

// Columns: name, kind, parent, left, top, width, height, place in the parent's tab order,
// caption or design text.
const std::vector<ControlDesign>& MainWindowControls() {
  // Built on the first call and returned by reference from then on. Tab places count within each
  // parent: in GroupBox2, Button2 holds place 1 although it sits below Button3, which holds place
  // 2.
  static const std::vector<ControlDesign> controls = {
      Design("GroupBox5", Kind::GroupBox, "", 728, 0, 185, 481, 0, u"参考信息"),
      Design("WebBrowser5", Kind::Browser, "GroupBox5", 8, 16, 169, 449, 0),
      Design("StatusBar1", Kind::StatusBar, "", 0, 482, 918, 28, kNone),
      Design("GroupBox1", Kind::GroupBox, "", 0, 0, 721, 281, 1, u"网页信息"),
      Design("WebBrowser1", Kind::Browser, "GroupBox1", 3, 16, 713, 257, 0),
      Design("GroupBox2", Kind::GroupBox, "", 0, 288, 241, 193, 2, u"操作"),
      Design("GroupBox3", Kind::GroupBox, "", 248, 288, 473, 193, 3, u"设置"),
      Design("Timer1", Kind::Timer, "", 0, 0, 0, 0, kNone),
      Design("GroupBox4", Kind::GroupBox, "GroupBox3", 176, 8, 289, 177, 0, u"运行日志"),
      Design("Memo1", Kind::Memo, "GroupBox4", 5, 14, 278, 155, 0, u"Memo1"),
      // "登陆淘宝" is the exact caption.
      Design("Button1", Kind::Button, "GroupBox2", 8, 40, 75, 25, 0, u"登陆淘宝"),
      Design("Button2", Kind::Button, "GroupBox2", 8, 136, 75, 25, 1, u"帮助"),
      Design("Button3", Kind::Button, "GroupBox2", 8, 88, 75, 25, 2, u"开始挂机"),
      Design("Edit1", Kind::Edit, "GroupBox3", 9, 48, 33, 21, 1, u"1"),
      Design("Label2", Kind::Label, "GroupBox3", 48, 51, 16, 13, kNone, u"天"),
      Design("Edit2", Kind::Edit, "GroupBox3", 65, 48, 33, 21, 2, u"12"),
      Design("Label3", Kind::Label, "GroupBox3", 104, 51, 12, 13, kNone, u"时"),
      Design("Edit3", Kind::Edit, "GroupBox3", 121, 48, 33, 21, 3, u"30"),
      Design("Label4", Kind::Label, "GroupBox3", 160, 51, 12, 13, kNone, u"分"),
      Design("Label5", Kind::Label, "GroupBox3", 9, 76, 166, 13, kNone,
             u"(大于以上时间就取消推荐)"),
      Design("CheckBox2", Kind::CheckBox, "GroupBox3", 32, 111, 129, 18, 4, u"标题关键字推荐"),
      Design("Label8", Kind::Label, "GroupBox3", 11, 166, 160, 14, kNone,
             u"(只推荐标题中包含的商品)"),
      Design("Edit4", Kind::Edit, "GroupBox3", 30, 136, 121, 21, 5),
      Design("Panel1", Kind::Panel, "GroupBox2", 104, 10, 129, 177, 3),
      Design("CheckBox3", Kind::CheckBox, "Panel1", 9, 18, 104, 17, 0, u"推荐优质宝贝"),
      Design("Edit5", Kind::Edit, "Panel1", 32, 80, 25, 21, 1, u"3"),
      Design("CheckBox4", Kind::CheckBox, "Panel1", 8, 40, 113, 17, 2, u"推荐位使用数"),
      Design("Label1", Kind::Label, "Panel1", 1, 152, 123, 13, kNone, u"（默认为全部使用）"),
      Design("Label6", Kind::Label, "GroupBox3", 42, 22, 89, 13, kNone, u"取消推荐时间"),
      Design("Label7", Kind::Label, "Panel1", 32, 64, 65, 13, kNone, u"推荐频率"),
      Design("Label9", Kind::Label, "Panel1", 60, 82, 33, 13, kNone, u"分钟"),
      Design("Label10", Kind::Label, "Panel1", 6, 112, 116, 13, kNone, u"出售中的产品页码"),
      Design("Edit6", Kind::Edit, "Panel1", 31, 128, 26, 21, 3, u"41"),
      Design("Label11", Kind::Label, "Panel1", 65, 131, 18, 13, kNone, u"页"),
  };
  return controls;
}

}  // namespace showcase
