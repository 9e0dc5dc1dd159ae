/*
 * Creates the main window and each design control from the form design, looking each control up by
 * name. It then routes every platform event to its handler through the dispatcher, which also
 * supplies the title that message boxes use. The constructor builds the controls before it wires
 * the events, because each wiring call goes through a control pointer that BuildControls fills in.
 * FormCreate is held back until Create() so that it runs only once the whole form exists.
 */
#include "showcase/Unit1.h"

#include <stdexcept>

#include "showcase/FormDesign.h"

namespace showcase {
namespace {

// Searches the design list by name and returns the first match. A name with no design throws
// logic_error, so a control missing from the form design makes construction fail instead of
// leaving a null pointer.
const platform::ControlDesign& DesignOf(const std::string& name) {
  for (const auto& design : MainWindowControls()) {
    if (design.name == name) return design;
  }
  throw std::logic_error("no design for " + name);
}

}  // namespace

TForm1::TForm1(platform::Services& services, Hosts hosts)
    : services_(services),
      hosts_(std::move(hosts)),
      dispatcher_(services.application, services.dialogs) {
  // WireEvents must come after this: it calls through Button1, Button3, Timer1, WebBrowser1,
  // WebBrowser5 and window, which stay null until BuildControls sets them.
  BuildControls();
  WireEvents();
}

void TForm1::Create() {
  dispatcher_.Run([this] { FormCreate(); });
}

void TForm1::BuildControls() {
  platform::Desktop& desktop = services_.desktop;
  window = &desktop.CreateWindow(MainWindowDesign());
  // Declaration order, which is also parents before children.
  GroupBox5 = &desktop.CreatePassive(DesignOf("GroupBox5"));
  WebBrowser5 = &desktop.CreateBrowser(DesignOf("WebBrowser5"));
  StatusBar1 = &desktop.CreatePassive(DesignOf("StatusBar1"));
  GroupBox1 = &desktop.CreatePassive(DesignOf("GroupBox1"));
  WebBrowser1 = &desktop.CreateBrowser(DesignOf("WebBrowser1"));
  GroupBox2 = &desktop.CreatePassive(DesignOf("GroupBox2"));
  GroupBox3 = &desktop.CreatePassive(DesignOf("GroupBox3"));
  Timer1 = &desktop.CreateTimer(DesignOf("Timer1"));
  GroupBox4 = &desktop.CreatePassive(DesignOf("GroupBox4"));
  Memo1 = &desktop.CreateMemo(DesignOf("Memo1"));
  Button1 = &desktop.CreateButton(DesignOf("Button1"));
  Button2 = &desktop.CreateButton(DesignOf("Button2"));
  Button3 = &desktop.CreateButton(DesignOf("Button3"));
  Edit1 = &desktop.CreateEdit(DesignOf("Edit1"));
  Label2 = &desktop.CreatePassive(DesignOf("Label2"));
  Edit2 = &desktop.CreateEdit(DesignOf("Edit2"));
  Label3 = &desktop.CreatePassive(DesignOf("Label3"));
  Edit3 = &desktop.CreateEdit(DesignOf("Edit3"));
  Label4 = &desktop.CreatePassive(DesignOf("Label4"));
  Label5 = &desktop.CreatePassive(DesignOf("Label5"));
  CheckBox2 = &desktop.CreateCheckBox(DesignOf("CheckBox2"));
  Label8 = &desktop.CreatePassive(DesignOf("Label8"));
  Edit4 = &desktop.CreateEdit(DesignOf("Edit4"));
  Panel1 = &desktop.CreatePassive(DesignOf("Panel1"));
  CheckBox3 = &desktop.CreateCheckBox(DesignOf("CheckBox3"));
  Edit5 = &desktop.CreateEdit(DesignOf("Edit5"));
  CheckBox4 = &desktop.CreateCheckBox(DesignOf("CheckBox4"));
  Label1 = &desktop.CreatePassive(DesignOf("Label1"));
  Label6 = &desktop.CreatePassive(DesignOf("Label6"));
  Label7 = &desktop.CreatePassive(DesignOf("Label7"));
  Label9 = &desktop.CreatePassive(DesignOf("Label9"));
  Label10 = &desktop.CreatePassive(DesignOf("Label10"));
  Edit6 = &desktop.CreateEdit(DesignOf("Edit6"));
  Label11 = &desktop.CreatePassive(DesignOf("Label11"));
}

void TForm1::WireEvents() {
  using platform::Delivery;
  // Button1 is delivered InTurn, unlike Button3 and the two window messages. Its handler sets
  // LoginPending and starts a navigation, so it waits its turn behind page actions.
  Button1->SetOnClick([this] { dispatcher_.Run([this] { Button1Click(); }); }, Delivery::InTurn);
  // Button2 ("帮助") has no handler: pressing it does nothing.
  // Hiding and restoring touch nothing of the run state: they need not wait for a page action.
  Button3->SetOnClick([this] { dispatcher_.Run([this] { Button3Click(); }); }, Delivery::AtOnce);
  Timer1->SetOnTimer([this] { dispatcher_.Run([this] { Timer1Timer(); }); });
  WebBrowser1->SetOnDocumentComplete([this](platform::FrameId frame, const std::u16string& url) {
    // [&] captures frame and url, the outer lambda's parameters, by reference. This relies on Run
    // calling the handler before the outer lambda returns.
    dispatcher_.Run([&] { WebBrowser1DocumentComplete(frame, url); });
  });
  WebBrowser5->SetOnDownloadComplete(
      [this] { dispatcher_.Run([this] { WebBrowser5DownloadComplete(); }); });
  window->SetOnSysCommand(
      [this](std::uint32_t command, std::intptr_t lParam) {
        // As with the document-complete handler, command and lParam are captured by reference and
        // must be used before this lambda returns.
        dispatcher_.Run([&] { WMSysCommand(command, lParam); });
      },
      Delivery::AtOnce);
  window->SetOnTrayNotify(
      [this](std::uintptr_t wParam, std::intptr_t lParam) {
        dispatcher_.Run([&] { WMTrayNotify(wParam, lParam); });
      },
      Delivery::AtOnce);
  window->SetOnClose([this] { dispatcher_.Run([this] { FormClose(); }); });
  window->SetOnDestroy([this] { dispatcher_.Run([this] { FormDestroy(); }); });
}

void TForm1::ShowMessage(const std::string& text) {
  // The box title is the dispatcher's application title, the file name up to its first full stop;
  // under the tests it is "showcase".
  services_.dialogs.ShowMessage(dispatcher_.Title(), text);
}

}  // namespace showcase
