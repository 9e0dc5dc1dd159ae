/*
 * Builds the single main window and every control, keeping each control by its design name so that
 * tests can find it. Browsers share the loop, the site and the cache, and timers share the loop.
 * Own requires names to be unique and each parent to be built before its children.
 */
#include "platform/sim/Desktop.h"

namespace platform::sim {

Desktop::Desktop(Loop& loop, Site& site, UrlCache& cache)
    : loop_(loop), site_(site), cache_(cache) {}

Window& Desktop::CreateWindow(const platform::WindowDesign& design) {
  // Only one window may be built.
  if (window_) throw std::logic_error("the window is built already");
  window_ = std::make_unique<Window>(design, kWindowHandle);
  return *window_;
}

Control& Desktop::CreatePassive(const platform::ControlDesign& design) {
  return Own(std::make_unique<Control>(design));
}

Edit& Desktop::CreateEdit(const platform::ControlDesign& design) {
  return Own(std::make_unique<Edit>(design));
}

CheckBox& Desktop::CreateCheckBox(const platform::ControlDesign& design) {
  return Own(std::make_unique<CheckBox>(design));
}

Button& Desktop::CreateButton(const platform::ControlDesign& design) {
  return Own(std::make_unique<Button>(design));
}

Memo& Desktop::CreateMemo(const platform::ControlDesign& design) {
  return Own(std::make_unique<Memo>(design));
}

Browser& Desktop::CreateBrowser(const platform::ControlDesign& design) {
  return Own(std::make_unique<Browser>(loop_, site_, cache_, design));
}

Timer& Desktop::CreateTimer(const platform::ControlDesign& design) {
  return Own(std::make_unique<Timer>(loop_, design));
}

Window& Desktop::MainWindow() const {
  if (!window_) throw std::logic_error("the window is not built");
  return *window_;
}

Designed& Desktop::Named(const std::string& name) const {
  const auto control = controls_.find(name);
  if (control == controls_.end()) throw std::logic_error("no control named " + name);
  return *control->second;
}

template <class Kind>
Kind& Desktop::Own(std::unique_ptr<Kind> control) {
  // The reference is taken before the unique_ptr is moved into the map.
  Kind& owned = *control;
  // The name is copied because, when emplace finds the name taken, the control may already be
  // destroyed while the error message still needs its name.
  const std::string name = control->Design().name;
  const std::string& parent = control->Design().parent;
  // An empty parent means no parent; any other parent must be built already.
  if (!parent.empty() && !controls_.contains(parent)) {
    throw std::logic_error(name + " is built before its parent " + parent);
  }
  if (!controls_.emplace(name, std::move(control)).second) {
    throw std::logic_error("a control named " + name + " exists already");
  }
  return owned;
}

}  // namespace platform::sim
