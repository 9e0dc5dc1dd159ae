#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWebElement>
#include <optional>
#include <utility>

class QWebFrame;

namespace platform::qt {

// Told by a mutation observer in the page whenever its elements are added, removed or have
// their id or name changed; the page sees it as a window object with one slot.
class DocumentWatch : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Gives whether the document changed since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }

 public slots:
  void changed() { changed_ = true; }

 private:
  bool changed_ = false;
};

// The elements of a frame's document by tag, by id and by name or id, so that a look-up costs
// what one look-up should and not a walk over the document. It lives on the frame and is
// built anew when the frame shows another document or a script of the page has added, removed
// or renamed elements since; a look-up on an unchanged document runs no script.
class ElementIndex : public QObject {
  Q_OBJECT
 public:
  // The frame's index, made on first use.
  static ElementIndex& Of(QWebFrame& frame);

  // As documentElement().findAll(tag).at(index).
  std::optional<QWebElement> ByTag(const QString& tag, int index);
  // The first descendant of the root whose id is id.
  std::optional<QWebElement> ById(const QString& id);
  // The index-th descendant of the root whose id or name is name.
  std::optional<QWebElement> ByIdOrName(const QString& name, int index);

 private:
  explicit ElementIndex(QWebFrame& frame);
  // Drops what was read when the document is another one or has changed.
  void Refresh();
  void ReadIdsAndNames();

  QWebFrame& frame_;
  QWebElement root_;
  // The page may end it; a document without it is watched anew.
  QPointer<DocumentWatch> watch_;
  QHash<QString, QVector<QWebElement>> byTag_;
  bool idsAndNamesRead_ = false;
  QHash<QString, QWebElement> byId_;
  QHash<QString, QVector<QWebElement>> byIdOrName_;
};

}  // namespace platform::qt
