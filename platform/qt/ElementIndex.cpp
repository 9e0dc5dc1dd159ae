#include "platform/qt/ElementIndex.h"

#include <QWebElementCollection>
#include <QWebFrame>

namespace platform::qt {
namespace {

// Gives true once after the document's elements were added, removed or had their id or name
// changed, and on a document that has no watch yet, which it then gets.
const QString kChangedSinceLastAsked = QStringLiteral(R"((function() {
  var key = '__showcaseElementIndexWatch';
  if (window[key]) return window[key]();
  var changed = false;
  var observer = new MutationObserver(function() { changed = true; });
  observer.observe(document, {childList: true, subtree: true, attributes: true,
                              attributeFilter: ['id', 'name']});
  Object.defineProperty(window, key, {value: function() {
    var answer = changed || observer.takeRecords().length > 0;
    changed = false;
    return answer;
  }});
  return true;
})())");

template <class Element>
std::optional<Element> At(const QVector<Element>& elements, int index) {
  if (index < 0 || index >= elements.size()) return std::nullopt;
  return elements[index];
}

}  // namespace

ElementIndex& ElementIndex::Of(QWebFrame& frame) {
  auto* index = frame.findChild<ElementIndex*>(QString(), Qt::FindDirectChildrenOnly);
  return index ? *index : *new ElementIndex(frame);
}

ElementIndex::ElementIndex(QWebFrame& frame) : QObject(&frame), frame_(frame) {}

void ElementIndex::Refresh() {
  const QWebElement root = frame_.documentElement();
  const bool changed = frame_.evaluateJavaScript(kChangedSinceLastAsked).toBool();
  if (!changed && root == root_) return;
  root_ = root;
  byTag_.clear();
  byId_.clear();
  byIdOrName_.clear();
  idsAndNamesRead_ = false;
}

std::optional<QWebElement> ElementIndex::ByTag(const QString& tag, int index) {
  Refresh();
  auto found = byTag_.find(tag);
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
    if (!byId_.contains(id)) byId_.insert(id, element);
    byIdOrName_[id].append(element);
    if (name != id) byIdOrName_[name].append(element);
  }
}

}  // namespace platform::qt
