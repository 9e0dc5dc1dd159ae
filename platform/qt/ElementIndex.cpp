/*
 * Caches a frame's elements by tag, by id and by id or name, keyed to the frame's current root
 * element. A page-side MutationObserver calls the slot of a DocumentWatch exposed as a window
 * object, and each look-up first calls Refresh, which empties the caches when the root differs,
 * the watch is gone or a change was flagged. Tag lists are filled one tag at a time on request;
 * the id and name maps are filled in a single pass on first need.
 */
#include "platform/qt/ElementIndex.h"

#include <QWebElementCollection>
#include <QWebFrame>

namespace platform::qt {
namespace {

// The window property through which the observer script reaches the watch.
const QString kWatchName = QStringLiteral("__showcaseDocumentWatch");

// Tells the watch of every later change to the document's elements, ids and names.
const QString kObserveChanges = QStringLiteral(R"((function(watch) {
  new MutationObserver(function() { watch.changed(); })
      .observe(document, {childList: true, subtree: true, attributes: true,
                          attributeFilter: ['id', 'name']});
})(window.__showcaseDocumentWatch))");

// An out-of-range index gives nothing: for example, index 2 on two elements.
template <class Element>
std::optional<Element> At(const QVector<Element>& elements, int index) {
  if (index < 0 || index >= elements.size()) return std::nullopt;
  return elements[index];
}

}  // namespace

ElementIndex& ElementIndex::Of(QWebFrame& frame) {
  // Found among the frame's direct children, so the index is created once per frame and is deleted
  // with it.
  auto* index = frame.findChild<ElementIndex*>(QString(), Qt::FindDirectChildrenOnly);
  return index ? *index : *new ElementIndex(frame);
}

ElementIndex::ElementIndex(QWebFrame& frame) : QObject(&frame), frame_(frame) {}

void ElementIndex::Refresh() {
  const QWebElement root = frame_.documentElement();
  // TakeChanged also clears the flag, so an unchanged document keeps its caches on the next call
  // as well.
  if (root == root_ && watch_ && !watch_->TakeChanged()) return;
  if (root != root_ || !watch_) {
    if (!watch_) watch_ = new DocumentWatch(this);
    // A new document lacks the window object and the observer, so both are installed again.
    frame_.addToJavaScriptWindowObject(kWatchName, watch_);
    frame_.evaluateJavaScript(kObserveChanges);
  }
  root_ = root;
  byTag_.clear();
  byId_.clear();
  byIdOrName_.clear();
  idsAndNamesRead_ = false;
}

std::optional<QWebElement> ElementIndex::ByTag(const QString& tag, int index) {
  Refresh();
  auto found = byTag_.find(tag);
  // Only a tag's first request walks the document.
  if (found == byTag_.end()) found = byTag_.insert(tag, root_.findAll(tag).toList().toVector());
  return At(*found, index);
}

std::optional<QWebElement> ElementIndex::ById(const QString& id) {
  Refresh();
  // Every element without an id has the empty one.
  if (id.isEmpty()) return At(root_.findAll(":not([id]), [id='']").toList().toVector(), 0);
  ReadIdsAndNames();
  const auto found = byId_.constFind(id);
  if (found == byId_.cend()) return std::nullopt;
  return *found;
}

std::optional<QWebElement> ElementIndex::ByIdOrName(const QString& name, int index) {
  Refresh();
  if (name.isEmpty()) {
    return At(root_.findAll(":not([id]), [id=''], :not([name]), [name='']").toList().toVector(),
              index);
  }
  ReadIdsAndNames();
  return At(byIdOrName_.value(name), index);
}

void ElementIndex::ReadIdsAndNames() {
  if (idsAndNamesRead_) return;
  idsAndNamesRead_ = true;
  // Only the elements that have an id or a name can answer to a non-empty one.
  for (const QWebElement& element : root_.findAll("[id], [name]")) {
    const QString id = element.attribute("id");
    const QString name = element.attribute("name");
    // findAll gives document order, so byId_ keeps the first element of each id.
    if (!byId_.contains(id)) byId_.insert(id, element);
    byIdOrName_[id].append(element);
    // Skipped when the name equals the id (id="q" name="q"), so the element is not listed twice
    // under one key.
    if (name != id) byIdOrName_[name].append(element);
  }
}

}  // namespace platform::qt
