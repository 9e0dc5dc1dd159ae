/*
 * Reads a frame's document into a MarkupNode tree: one page script, run through RunGuarded,
 * returns nested lists, and ToNode converts them recursively. Each list is [node type, name or
 * data, flat attribute name/value list, children], so an attribute pair or a child becomes one C++
 * value.
 */
#include "platform/qt/DomReader.h"

#include <QVariantList>

#include "platform/qt/GuardedScript.h"

namespace platform::qt {
namespace {

// Each node as [nodeType, name or data, [attribute name, value, ...], [children...]]; other
// node types (processing instructions, CDATA) are left out, as the serialiser has no use for
// them.
const QString kReadTree = QStringLiteral(R"(
  function read(node) {
    if (node.nodeType === 3 || node.nodeType === 8) return [node.nodeType, node.data, [], []];
    var attributes = [];
    for (var i = 0; i < node.attributes.length; ++i)
      attributes.push(node.attributes[i].name, node.attributes[i].value);
    var children = [];
    for (var child = node.firstChild; child; child = child.nextSibling)
      if (child.nodeType === 1 || child.nodeType === 3 || child.nodeType === 8)
        children.push(read(child));
    return [1, node.nodeName, attributes, children];
  }
  var root = document.documentElement;
  if (!root) throw new Error("the document has no root element");
  return read(root);
)");

MarkupNode ToNode(const QVariant& value) {
  const QVariantList fields = value.toList();
  MarkupNode node;
  // A missing or unknown type reads as 0 and falls to Element; the script sends only 1, 3 or 8.
  switch (fields.value(0).toInt()) {
    case 3:
      node.kind = MarkupNode::Kind::Text;
      break;
    case 8:
      node.kind = MarkupNode::Kind::Comment;
      break;
    default:
      node.kind = MarkupNode::Kind::Element;
  }
  node.text = fields.value(1).toString();
  const QVariantList attributes = fields.value(2).toList();
  // Takes pairs, so an unpaired trailing name is ignored.
  for (int i = 0; i + 1 < attributes.size(); i += 2) {
    node.attributes.emplace_back(attributes[i].toString(), attributes[i + 1].toString());
  }
  // Recursion is as deep as the document.
  for (const QVariant& child : fields.value(3).toList()) node.children.push_back(ToNode(child));
  return node;
}

}  // namespace

MarkupNode ReadRootElement(QWebFrame& frame) {
  // The script throws when there is no documentElement.
  return ToNode(RunGuarded(frame, kReadTree));
}

}  // namespace platform::qt
