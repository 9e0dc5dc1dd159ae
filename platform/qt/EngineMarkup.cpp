#include "platform/qt/EngineMarkup.h"

#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/markup/LegacyAttributes.h"
#include "platform/qt/LegacyElements.h"

namespace platform::qt {
namespace {

// Elements whose content the engine leaves out, and their end tag unless a script gave them
// children.
bool IsEngineVoid(const QString& tag) {
  static const QSet<QString> names{"AREA",  "BASE",  "BASEFONT", "BR",    "COL",   "EMBED",
                                   "FRAME", "HR",    "IMAGE",    "IMG",   "INPUT", "LINK",
                                   "META",  "PARAM", "SOURCE",   "TRACK", "WBR"};
  return names.contains(tag);
}

// Elements whose texts the engine writes as they stand.
bool HasEngineRawText(const QString& tag) {
  return tag == u"SCRIPT" || tag == u"STYLE" || tag == u"XMP";
}

bool StartsForeignContent(const QString& tag) {
  return tag == u"SVG" || tag == u"MATH";
}

// How an element's texts go from the engine's text to the legacy one.
enum class TextRule {
  AsWritten,  // both escape, or neither
  Raw,        // neither escapes, and the text runs up to the element's end tag
  Unescaped,  // the engine escapes, the legacy style does not
};

struct OpenElement {
  QStringView name;  // as the engine wrote it
  bool legacyVoid;   // the legacy style writes neither its content nor its end tag
  bool foreign;      // inside SVG or MathML, where names mean other elements
  TextRule text;
};

// The engine escapes '&' wherever it escapes anything, so these are all its entities; a value
// with any other '&' was written unescaped.
std::optional<QString> Unescaped(QStringView written) {
  static const struct {
    QStringView entity;
    QChar character;
  } kEntities[] = {
      {u"&amp;", '&'}, {u"&lt;", '<'}, {u"&gt;", '>'}, {u"&quot;", '"'}, {u"&nbsp;", QChar(0xA0)}};
  QString text;
  text.reserve(written.size());
  for (qsizetype at = 0; at < written.size();) {
    if (written[at] != '&') {
      text += written[at++];
      continue;
    }
    const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                     [&](auto& e) { return written.mid(at).startsWith(e.entity); });
    if (entity == std::end(kEntities)) return std::nullopt;
    text += entity->character;
    at += entity->entity.size();
  }
  return text;
}

// The engine writes a javascript: address stripped of its surrounding blanks and unescaped.
bool MayBeScriptAddress(QStringView written) {
  static constexpr QStringView kScheme = u"javascript:";
  qsizetype at = 0;
  while (at < written.size() && written[at].unicode() <= ' ') ++at;
  for (qsizetype matched = 0; matched < kScheme.size(); ++at) {
    if (at == written.size()) return false;
    const char16_t unit = written[at].unicode();
    if (unit == '\t' || unit == '\n' || unit == '\r') continue;
    if (QChar(unit).toLower() != kScheme[matched++]) return false;
  }
  return true;
}

class Rewriter {
 public:
  Rewriter(QStringView engine, const AttributeValueOf& exactValue)
      : in_(engine), exactValue_(exactValue) {
    result_.outer.reserve(in_.size() + in_.size() / 8);
  }

  std::optional<LegacyRootMarkup> Read() {
    if (!StartTag() || open_.empty()) return std::nullopt;
    while (!open_.empty()) {
      if (at_ >= in_.size()) return std::nullopt;
      bool read = false;
      if (open_.back().text == TextRule::Raw) {
        read = RawText();
      } else if (in_[at_] != '<') {
        read = Text();
      } else if (Next(u"<!--")) {
        read = Comment();
      } else if (Next(u"</")) {
        read = EndTag();
      } else {
        read = StartTag();
      }
      if (!read) return std::nullopt;
    }
    if (at_ != in_.size()) return std::nullopt;
    result_.elements = elements_;
    return std::move(result_);
  }

 private:
  bool Next(QStringView text) const { return in_.mid(at_).startsWith(text); }

  void Write(QStringView text) {
    if (hidden_ == 0) result_.outer.append(text.data(), static_cast<int>(text.size()));
  }

  static QString Upper(QStringView name) {
    QString upper(static_cast<int>(name.size()), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
      const char16_t unit = name[i].unicode();
      if (unit >= 0x80) return name.toString().toUpper();
      upper[static_cast<int>(i)] =
          unit >= 'a' && unit <= 'z' ? QChar(unit - 'a' + 'A') : QChar(unit);
    }
    return upper;
  }

  // A text outside raw-text elements: the engine escapes '<' and '>' in it, so a bare '>'
  // is the rest of a comment that held "-->".
  bool Text() {
    qsizetype end = in_.indexOf(u'<', at_);
    if (end < 0) end = in_.size();
    const QStringView text = in_.mid(at_, end - at_);
    at_ = end;
    if (text.contains(u'>')) return false;
    if (open_.back().text != TextRule::Unescaped) {
      Write(text);
      return true;
    }
    const std::optional<QString> plain = Unescaped(text);
    if (!plain) return false;
    Write(*plain);
    return true;
  }

  bool RawText() {
    const QString end = "</" + open_.back().name.toString() + '>';
    const qsizetype at = in_.indexOf(end, at_);
    if (at < 0) return false;
    Write(in_.mid(at_, at - at_));
    at_ = at;
    return EndTag();
  }

  bool Comment() {
    const qsizetype end = in_.indexOf(u"-->", at_ + 4);
    if (end < 0) return false;
    Write(in_.mid(at_, end + 3 - at_));
    at_ = end + 3;
    return true;
  }

  bool EndTag() {
    const qsizetype end = in_.indexOf(u'>', at_);
    if (end < 0) return false;
    const QStringView name = in_.mid(at_ + 2, end - at_ - 2);
    if (name != open_.back().name) return false;
    at_ = end + 1;
    const OpenElement element = open_.back();
    open_.pop_back();
    if (element.legacyVoid) {
      --hidden_;
      return true;
    }
    if (open_.empty()) result_.innerEnd = result_.outer.size();
    Write(u"</");
    Write(Upper(element.name));
    Write(u">");
    return true;
  }

  bool StartTag() {
    if (!Next(u"<")) return false;
    const qsizetype nameStart = ++at_;
    while (at_ < in_.size() && in_[at_] != ' ' && in_[at_] != '>' && in_[at_] != '/') ++at_;
    const QStringView name = in_.mid(nameStart, at_ - nameStart);
    if (name.isEmpty() || name[0] == '!' || name[0] == '?') return false;
    const QString tag = Upper(name);
    const int element = elements_++;
    const bool foreign = (!open_.empty() && open_.back().foreign) || StartsForeignContent(tag);
    const bool engineVoid = IsEngineVoid(tag);
    // Template contents are no children of the element; in foreign content these names are
    // other elements than the HTML ones the rules are about.
    if (tag == u"TEMPLATE" ||
        (foreign && (engineVoid || HasEngineRawText(tag) || HasLegacyRawText(tag)))) {
      return false;
    }
    Write(u"<");
    Write(tag);
    while (Next(u" ")) {
      if (!Attribute(element)) return false;
    }
    if (!Next(u">")) return false;
    ++at_;
    Write(u">");
    if (engineVoid) {
      if (open_.empty()) return false;
      if (!IsLegacyVoid(tag)) {
        Write(u"</");
        Write(tag);
        Write(u">");
      }
      return true;
    }
    const bool legacyVoid = IsLegacyVoid(tag);
    if (open_.empty()) {
      if (legacyVoid) return false;
      result_.innerBegin = result_.outer.size();
    }
    open_.push_back({name, legacyVoid, foreign,
                     HasEngineRawText(tag)   ? TextRule::Raw
                     : HasLegacyRawText(tag) ? TextRule::Unescaped
                                             : TextRule::AsWritten});
    if (legacyVoid) ++hidden_;
    return true;
  }

  // " name=\"value\"", or with single quotes around a javascript: address holding '"'. A name
  // may begin with '=' but holds none after that.
  bool Attribute(int element) {
    const qsizetype nameStart = ++at_;
    const qsizetype equals = in_.indexOf(u'=', at_ + 1);
    if (equals < 0 || equals + 1 >= in_.size()) return false;
    const QStringView name = in_.mid(nameStart, equals - nameStart);
    const QChar quote = in_[equals + 1];
    if (quote != '"' && quote != '\'') return false;
    const qsizetype valueStart = equals + 2;
    const qsizetype valueEnd = in_.indexOf(quote, valueStart);
    if (valueEnd < 0) return false;
    at_ = valueEnd + 1;
    const QStringView written = in_.mid(valueStart, valueEnd - valueStart);
    std::optional<QString> value;
    if (quote == '"' && !MayBeScriptAddress(written)) value = Unescaped(written);
    if (!value) value = exactValue_(element, name.toString());
    if (!value) return false;
    Write(u" ");
    Write(name);
    Write(u"=");
    if (AttributeValueStandsBare(ToU16(name), ToU16(*value))) {
      Write(*value);
      return true;
    }
    QString quoted = *value;
    quoted.replace('&', "&amp;").replace('"', "&quot;");
    Write(u"\"");
    Write(quoted);
    Write(u"\"");
    return true;
  }

  static std::u16string_view ToU16(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
  }

  QStringView in_;
  const AttributeValueOf& exactValue_;
  qsizetype at_ = 0;
  LegacyRootMarkup result_;
  std::vector<OpenElement> open_;
  int elements_ = 0;
  int hidden_ = 0;  // open elements whose content the legacy style leaves out
};

}  // namespace

std::optional<LegacyRootMarkup> LegacyFromEngineMarkup(QStringView engine,
                                                       const AttributeValueOf& exactValue) {
  return Rewriter(engine, exactValue).Read();
}

}  // namespace platform::qt
