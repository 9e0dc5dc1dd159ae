#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Browser.h"
#include "platform/Desktop.h"
#include "platform/qt/EventGate.h"
#include "platform/qt/LayoutScale.h"
#include "platform/qt/QtWindow.h"

namespace platform::qt {

class BrowserNetwork;

// Builds the one main window and its controls; owns them and the adapters over them.
class QtDesktop : public platform::Desktop {
 public:
  // The browsers load through network, which must outlive the desktop. The layout scale is
  // the screen's when the desktop is made.
  explicit QtDesktop(BrowserNetwork& network);
  ~QtDesktop() override;

  platform::Window& CreateWindow(const WindowDesign& design) override;
  platform::Control& CreatePassive(const ControlDesign& design) override;
  platform::Edit& CreateEdit(const ControlDesign& design) override;
  platform::CheckBox& CreateCheckBox(const ControlDesign& design) override;
  platform::Button& CreateButton(const ControlDesign& design) override;
  platform::Memo& CreateMemo(const ControlDesign& design) override;
  platform::Browser& CreateBrowser(const ControlDesign& design) override;
  platform::Timer& CreateTimer(const ControlDesign& design) override;

  // The window of that handle, or nothing.
  QtWindow* WindowByHandle(WindowHandle handle) const;
  // The widget built for the design row of that name, or nothing.
  QWidget* Widget(const std::string& name) const;

 private:
  // Registers widget under the design's name and puts it at the design's place and in the tab
  // order.
  template <class W>
  W* Place(W* widget, const ControlDesign& design);
  // Chains the tab stops built so far: each parent's in their design order, a container's own
  // right where the container stands.
  void ChainTabStops();
  void AppendTabStops(const QWidget* parent, std::vector<QWidget*>& chain) const;
  QWidget& Parent(const ControlDesign& design) const;
  template <class Adapter, class Base>
  Adapter& Keep(std::unique_ptr<Adapter> adapter, std::vector<std::unique_ptr<Base>>& owner);

  BrowserNetwork& network_;
  // Every event of the window, its controls and browsers goes through it.
  EventGate gate_;
  const LayoutScale scale_;
  std::unique_ptr<QtWindow> window_;
  std::map<std::string, QWidget*> widgets_;
  std::vector<std::pair<int, QWidget*>> tabStops_;  // design tab order, widget
  // Declared after the window, so that they go before the widgets they act on.
  std::vector<std::unique_ptr<platform::Control>> controls_;
  std::vector<std::unique_ptr<platform::Browser>> browsers_;
  std::vector<std::unique_ptr<platform::Timer>> timers_;
};

}  // namespace platform::qt
