/*
 * Builds the one window and its controls from design rows. Each widget is created under its
 * parent, then Place names it, gives it its scaled geometry and adds its tab stop. The widget is
 * then wrapped in an adapter that one of the owner vectors keeps. A parent is looked up by name,
 * so a row must come after the window and after its parent. Buttons, browsers and timers share the
 * gate, and browsers also get the network.
 */
#include "platform/qt/QtDesktop.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWebView>
#include <algorithm>
#include <iterator>

#include "platform/PlatformError.h"
#include "platform/qt/QtBrowser.h"
#include "platform/qt/QtButton.h"
#include "platform/qt/QtCheckBox.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/QtMemo.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// Builds the controls that take no input, owned through Qt's parent. Any other kind throws before
// a widget is created.
QWidget* PassiveWidget(const ControlDesign& design, QWidget& parent) {
  const QString caption = FromGbk(design.caption);
  switch (design.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(caption, &parent);
    case ControlKind::Label: {
      auto* label = new QLabel(caption, &parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(&parent);
      panel->setFrameShape(QFrame::Panel);
      panel->setFrameShadow(QFrame::Raised);
      return panel;
    }
    case ControlKind::StatusBar: {
      auto* statusBar = new QStatusBar(&parent);
      statusBar->setSizeGripEnabled(false);
      return statusBar;
    }
    default:
      throw PlatformError("control " + design.name + " is not a passive control");
  }
}

}  // namespace

QtDesktop::QtDesktop(BrowserNetwork& network)
    : network_(network), scale_(LayoutScale::OfScreen()) {}

QtDesktop::~QtDesktop() = default;

platform::Window& QtDesktop::CreateWindow(const WindowDesign& design) {
  // A second window is refused, because WindowByHandle and the control parents expect only one.
  if (window_) throw PlatformError("the window exists already");
  window_ = std::make_unique<QtWindow>(scale_.Scaled(design), gate_);
  return *window_;
}

platform::Control& QtDesktop::CreatePassive(const ControlDesign& design) {
  // If PassiveWidget throws, no widget exists yet, so nothing is placed or registered.
  QWidget* widget = Place(PassiveWidget(design, Parent(design)), design);
  return Keep(std::make_unique<QtPassiveControl>(widget), controls_);
}

platform::Edit& QtDesktop::CreateEdit(const ControlDesign& design) {
  auto* edit = Place(new QLineEdit(FromGbk(design.caption), &Parent(design)), design);
  return Keep(std::make_unique<QtEdit>(edit), controls_);
}

platform::CheckBox& QtDesktop::CreateCheckBox(const ControlDesign& design) {
  auto* checkBox = Place(new QCheckBox(FromGbk(design.caption), &Parent(design)), design);
  return Keep(std::make_unique<QtCheckBox>(checkBox), controls_);
}

platform::Button& QtDesktop::CreateButton(const ControlDesign& design) {
  auto* button = Place(new QPushButton(FromGbk(design.caption), &Parent(design)), design);
  return Keep(std::make_unique<QtButton>(button, gate_), controls_);
}

platform::Memo& QtDesktop::CreateMemo(const ControlDesign& design) {
  auto* memo = Place(new QPlainTextEdit(FromGbk(design.caption), &Parent(design)), design);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A plain memo: Tab goes on to the next control instead of into the text.
  memo->setTabChangesFocus(true);
  return Keep(std::make_unique<QtMemo>(memo), controls_);
}

platform::Browser& QtDesktop::CreateBrowser(const ControlDesign& design) {
  auto* view = Place(new QWebView(&Parent(design)), design);
  return Keep(std::make_unique<QtBrowser>(view, network_, gate_), browsers_);
}

// The design is unused: a timer has no widget and no place in the tab order.
platform::Timer& QtDesktop::CreateTimer(const ControlDesign& /*design*/) {
  return Keep(std::make_unique<QtTimer>(gate_), timers_);
}

QtWindow* QtDesktop::WindowByHandle(WindowHandle handle) const {
  // Only the one window can match; any other handle, or no window yet, gives null.
  return window_ && window_->Handle() == handle ? window_.get() : nullptr;
}

QWidget* QtDesktop::Widget(const std::string& name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

template <class W>
W* QtDesktop::Place(W* widget, const ControlDesign& design) {
  widget->setObjectName(QString::fromStdString(design.name));
  widget->setGeometry(scale_.Geometry(design));
  // A repeated name overwrites the earlier entry, so Widget and later parent lookups find the
  // newest widget.
  widgets_[design.name] = widget;
  if (design.tabOrder != kNoTabOrder) {
    tabStops_.emplace_back(design.tabOrder, widget);
    // The whole chain is rebuilt on every added stop, so a stop with a lower order still lands
    // before the stops built earlier.
    ChainTabStops();
  }
  return widget;
}

void QtDesktop::ChainTabStops() {
  std::vector<QWidget*> chain;
  // The walk descends only through tab stops. A stop whose Qt parent is neither the window nor
  // another tab stop is not reached.
  AppendTabStops(window_.get(), chain);
  QWidget* previous = nullptr;
  for (QWidget* widget : chain) {
    // Qt keeps widgets that never take focus, such as group boxes, out of any tab order.
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    // Example: stops A, B (NoFocus) and C give setTabOrder(A, C); a skipped widget never becomes
    // previous.
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void QtDesktop::AppendTabStops(const QWidget* parent, std::vector<QWidget*>& chain) const {
  std::vector<std::pair<int, QWidget*>> children;
  std::ranges::copy_if(tabStops_, std::back_inserter(children), [parent](const auto& stop) {
    return stop.second->parentWidget() == parent;
  });
  // Pairs sort by tab order first; ties between equal orders fall to pointer comparison, not to
  // design order.
  std::ranges::sort(children);
  for (const auto& [order, child] : children) {
    chain.push_back(child);
    // Recursing right after each child puts a container's own stops directly after it. Example:
    // box(1) holding a(1) and b(2), then c(2) under the window, gives box, a, b, c.
    AppendTabStops(child, chain);
  }
}

QWidget& QtDesktop::Parent(const ControlDesign& design) const {
  if (!window_) throw PlatformError("control " + design.name + " comes before the window");
  if (design.parent.empty()) return *window_;
  QWidget* parent = Widget(design.parent);
  if (!parent) throw PlatformError("control " + design.name + " comes before its parent");
  return *parent;
}

template <class Adapter, class Base>
Adapter& QtDesktop::Keep(std::unique_ptr<Adapter> adapter,
                         std::vector<std::unique_ptr<Base>>& owner) {
  // The reference is taken before the move. The object stays on the heap, so the reference remains
  // valid as the vector grows.
  Adapter& kept = *adapter;
  owner.push_back(std::move(adapter));
  return kept;
}

}  // namespace platform::qt
