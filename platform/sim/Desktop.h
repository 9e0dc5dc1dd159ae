#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Desktop.h"
#include "platform/sim/Browser.h"
#include "platform/sim/Button.h"
#include "platform/sim/CheckBox.h"
#include "platform/sim/Control.h"
#include "platform/sim/Edit.h"
#include "platform/sim/Loop.h"
#include "platform/sim/Memo.h"
#include "platform/sim/Page.h"
#include "platform/sim/Timer.h"
#include "platform/sim/UrlCache.h"
#include "platform/sim/Window.h"

namespace platform::sim {

// Builds and owns the one window and its controls; tests find the controls by name.
// Browsers work over the site and the cache given, timers and browsers on the loop.
class Desktop : public platform::Desktop {
 public:
  static constexpr platform::WindowHandle kWindowHandle = 0x10010;

  Desktop(Loop& loop, Site& site, UrlCache& cache);

  Window& CreateWindow(const platform::WindowDesign& design) override;
  Control& CreatePassive(const platform::ControlDesign& design) override;
  Edit& CreateEdit(const platform::ControlDesign& design) override;
  CheckBox& CreateCheckBox(const platform::ControlDesign& design) override;
  Button& CreateButton(const platform::ControlDesign& design) override;
  Memo& CreateMemo(const platform::ControlDesign& design) override;
  Browser& CreateBrowser(const platform::ControlDesign& design) override;
  Timer& CreateTimer(const platform::ControlDesign& design) override;

  // The window; std::logic_error before it is built.
  Window& MainWindow() const;
  // The control of that name, e.g. Find<Edit>("Edit5"); std::logic_error when there is
  // none of that name and kind.
  template <class Kind>
  Kind& Find(const std::string& name) const {
    auto* control = dynamic_cast<Kind*>(&Named(name));
    if (!control) throw std::logic_error(name + " is not of the kind asked for");
    return *control;
  }

 private:
  Designed& Named(const std::string& name) const;
  template <class Kind>
  Kind& Own(std::unique_ptr<Kind> control);

  Loop& loop_;
  Site& site_;
  UrlCache& cache_;
  std::unique_ptr<Window> window_;
  std::map<std::string, std::unique_ptr<Designed>> controls_;
};

}  // namespace platform::sim
