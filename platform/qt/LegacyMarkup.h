#pragma once

#include <QString>
#include <utility>
#include <vector>

// The mark-up style that the seller pages' markers assume (`<TR class=goods-sid>`): tag names
// in capitals, attribute names as the document holds them, a standard attribute's plain value
// bare and every other value in double quotes.
namespace platform::qt {

struct MarkupNode {
  enum class Kind { Element, Text, Comment };
  Kind kind = Kind::Element;
  QString text;  // the tag name of an element, the data of a text or comment
  std::vector<std::pair<QString, QString>> attributes;
  std::vector<MarkupNode> children;
};

QString OuterMarkup(const MarkupNode& node);
QString InnerMarkup(const MarkupNode& element);

}  // namespace platform::qt
