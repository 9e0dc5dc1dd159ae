#include "platform/qt/EngineMarkup.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "markup/Escape.h"
#include "markup/LegacyAttributes.h"
#include "platform/qt/LegacyElements.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

using Text = std::u16string_view;

// What an element's name means to the two serialisations.
struct TagRules {
  bool engineVoid = false;     // the engine leaves out its content, and its end tag unless a
                               // script gave it children
  bool legacyVoid = false;     // the legacy style leaves out its content and end tag
  bool engineRawText = false;  // the engine writes its texts as they stand
  bool legacyRawText = false;  // the legacy style writes its texts as they stand
  bool startsForeign = false;  // SVG or MathML, where these names mean other elements
  bool isTemplate = false;     // its contents are no children of it
};

// The names with rules of their own, by length: a tag is looked for among the few of its own
// length, as it is read for every element.
const TagRules& RulesOf(Text upperTag) {
  using Named = std::vector<std::pair<Text, TagRules>>;
  static const auto byLength = [] {
    std::array<Named, 10> lists;
    const auto rulesFor = [&](Text name) -> TagRules& {
      Named& list = lists.at(name.size());
      const auto found = std::ranges::find(list, name, &Named::value_type::first);
      return found != list.end() ? found->second : list.emplace_back(name, TagRules{}).second;
    };
    for (Text name :
         {u"AREA", u"BASE", u"BASEFONT", u"BR", u"COL", u"EMBED", u"FRAME", u"HR", u"IMAGE", u"IMG",
          u"INPUT", u"LINK", u"META", u"PARAM", u"SOURCE", u"TRACK", u"WBR"}) {
      rulesFor(name).engineVoid = true;
    }
    for (Text name : kLegacyVoidElements) rulesFor(name).legacyVoid = true;
    for (Text name : {u"SCRIPT", u"STYLE", u"XMP"}) rulesFor(name).engineRawText = true;
    for (Text name : kLegacyRawTextElements) rulesFor(name).legacyRawText = true;
    rulesFor(u"SVG").startsForeign = rulesFor(u"MATH").startsForeign = true;
    rulesFor(u"TEMPLATE").isTemplate = true;
    return lists;
  }();
  static const TagRules kPlain;
  if (upperTag.size() >= byLength.size()) return kPlain;
  for (const auto& [name, rules] : byLength[upperTag.size()]) {
    if (name == upperTag) return rules;
  }
  return kPlain;
}

Text ViewOf(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Qt's searches, which compare many code units at a time.
std::size_t Find(Text text, char16_t unit, std::size_t from) {
  const qsizetype at =
      QStringView(text.data(), static_cast<qsizetype>(text.size())).indexOf(QChar(unit), from);
  return at < 0 ? Text::npos : static_cast<std::size_t>(at);
}

std::size_t Find(Text text, Text needle, std::size_t from) {
  const qsizetype at =
      QStringView(text.data(), static_cast<qsizetype>(text.size()))
          .indexOf(QStringView(needle.data(), static_cast<qsizetype>(needle.size())), from);
  return at < 0 ? Text::npos : static_cast<std::size_t>(at);
}

void AppendUpper(std::u16string& out, Text name) {
  const std::size_t start = out.size();
  for (const char16_t unit : name) {
    if (unit >= 0x80) {
      out.resize(start);
      out += ViewOf(FromUtf16(name).toUpper());
      return;
    }
    out += unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
  }
}

// The engine escapes '&' wherever it escapes anything, so these are all its entities; a text
// with any other '&' was written unescaped.
bool AppendUnescaped(std::u16string& out, Text written) {
  static constexpr struct {
    Text entity;
    char16_t character;
  } kEntities[] = {
      {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&nbsp;", 0xA0}};
  for (std::size_t at = 0; at < written.size();) {
    const std::size_t amp = std::min(Find(written, u'&', at), written.size());
    out += written.substr(at, amp - at);
    if (amp == written.size()) break;
    const auto entity = std::ranges::find_if(
        kEntities, [&](const auto& e) { return written.substr(amp).starts_with(e.entity); });
    if (entity == std::end(kEntities)) return false;
    out += entity->character;
    at = amp + entity->entity.size();
  }
  return true;
}

// The engine writes a javascript: address stripped of its surrounding blanks and unescaped.
bool MayBeScriptAddress(Text written) {
  static constexpr Text kScheme = u"javascript:";
  std::size_t at = 0;
  while (at < written.size() && written[at] <= u' ') ++at;
  for (std::size_t matched = 0; matched < kScheme.size(); ++at) {
    if (at == written.size()) return false;
    char16_t unit = written[at];
    if (unit == u'\t' || unit == u'\n' || unit == u'\r') continue;
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
    if (unit != kScheme[matched++]) return false;
  }
  return true;
}

// How an element's texts go from the engine's text to the legacy one.
enum class TextRule {
  AsWritten,  // both escape, or neither
  Raw,        // neither escapes, and the text runs up to the element's end tag
  Unescaped,  // the engine escapes, the legacy style does not
};

struct OpenElement {
  Text name;        // as the engine wrote it
  bool legacyVoid;  // its content and end tag are left out
  bool foreign;     // inside SVG or MathML
  TextRule text;
};

class Rewriter {
 public:
  Rewriter(Text engine, const AttributeValueOf& exactValue) : in_(engine), exactValue_(exactValue) {
    result_.outer.reserve(in_.size() + in_.size() / 8);
  }

  std::optional<LegacyRootMarkup> Read() {
    if (!StartTag() || open_.empty()) return std::nullopt;
    while (!open_.empty()) {
      if (at_ >= in_.size()) return std::nullopt;
      bool read = false;
      if (open_.back().text == TextRule::Raw) {
        read = RawText();
      } else if (in_[at_] != u'<') {
        read = PlainText();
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
  bool Next(Text text) const { return in_.substr(at_).starts_with(text); }

  void Write(Text text) {
    if (hidden_ == 0) result_.outer += text;
  }

  // The engine escapes '<' and '>' in these texts, so a bare '>' is the rest of a comment
  // that held "-->".
  bool PlainText() {
    const std::size_t end = std::min(Find(in_, u'<', at_), in_.size());
    const Text text = in_.substr(at_, end - at_);
    at_ = end;
    if (Find(text, u'>', 0) != Text::npos) return false;
    if (open_.back().text == TextRule::AsWritten || hidden_ > 0) {
      Write(text);
      return true;
    }
    return AppendUnescaped(result_.outer, text);
  }

  bool RawText() {
    std::u16string end = u"</";
    end += open_.back().name;
    end += u'>';
    const std::size_t at = Find(in_, end, at_);
    if (at == Text::npos) return false;
    Write(in_.substr(at_, at - at_));
    at_ = at;
    return EndTag();
  }

  bool Comment() {
    const std::size_t end = Find(in_, u"-->", at_ + 4);
    if (end == Text::npos) return false;
    Write(in_.substr(at_, end + 3 - at_));
    at_ = end + 3;
    return true;
  }

  bool EndTag() {
    const std::size_t end = in_.find(u'>', at_);
    if (end == Text::npos || in_.substr(at_ + 2, end - at_ - 2) != open_.back().name) return false;
    at_ = end + 1;
    const OpenElement element = open_.back();
    open_.pop_back();
    if (element.legacyVoid) {
      --hidden_;
      return true;
    }
    if (open_.empty()) result_.innerEnd = result_.outer.size();
    Write(u"</");
    if (hidden_ == 0) AppendUpper(result_.outer, element.name);
    Write(u">");
    return true;
  }

  bool StartTag() {
    if (!Next(u"<")) return false;
    const std::size_t nameStart = ++at_;
    while (at_ < in_.size() && in_[at_] != u' ' && in_[at_] != u'>' && in_[at_] != u'/') ++at_;
    const Text name = in_.substr(nameStart, at_ - nameStart);
    if (name.empty() || name[0] == u'!' || name[0] == u'?') return false;
    tag_.clear();
    AppendUpper(tag_, name);
    const TagRules& rules = RulesOf(tag_);
    const int element = elements_++;
    const bool foreign = (!open_.empty() && open_.back().foreign) || rules.startsForeign;
    if (rules.isTemplate ||
        (foreign && (rules.engineVoid || rules.engineRawText || rules.legacyRawText))) {
      return false;
    }
    Write(u"<");
    Write(tag_);
    while (Next(u" ")) {
      if (!Attribute(element)) return false;
    }
    if (!Next(u">")) return false;
    ++at_;
    Write(u">");
    if (rules.engineVoid) {
      if (open_.empty()) return false;
      if (!rules.legacyVoid) {
        Write(u"</");
        Write(tag_);
        Write(u">");
      }
      return true;
    }
    if (open_.empty()) {
      if (rules.legacyVoid) return false;
      result_.innerBegin = result_.outer.size();
    }
    open_.push_back({name, rules.legacyVoid, foreign,
                     rules.engineRawText   ? TextRule::Raw
                     : rules.legacyRawText ? TextRule::Unescaped
                                           : TextRule::AsWritten});
    if (rules.legacyVoid) ++hidden_;
    return true;
  }

  // " name=\"value\"", or with single quotes around a javascript: address holding '"'. A name
  // may begin with '=' but holds none after that.
  bool Attribute(int element) {
    const std::size_t nameStart = ++at_;
    const std::size_t equals = in_.find(u'=', at_ + 1);
    if (equals == Text::npos || equals + 1 >= in_.size()) return false;
    const Text name = in_.substr(nameStart, equals - nameStart);
    const char16_t quote = in_[equals + 1];
    if (quote != u'"' && quote != u'\'') return false;
    const std::size_t valueEnd = in_.find(quote, equals + 2);
    if (valueEnd == Text::npos) return false;
    at_ = valueEnd + 1;
    const Text written = in_.substr(equals + 2, valueEnd - equals - 2);
    if (hidden_ > 0) return true;
    Text value = written;
    if (quote != u'"' || MayBeScriptAddress(written) || written.find(u'&') != Text::npos) {
      value_.clear();
      if (quote != u'"' || MayBeScriptAddress(written) || !AppendUnescaped(value_, written)) {
        const std::optional<QString> exact = exactValue_(element, FromUtf16(name));
        if (!exact) return false;
        value_ = ViewOf(*exact);
      }
      value = value_;
    }
    WriteAttribute(name, value);
    return true;
  }

  // The rule, with the few attribute names of a page remembered as standard or not.
  bool StandsBare(Text name, Text value) {
    if (!markup::ValueMayStandBare(value)) return false;
    const auto known = std::ranges::find(standardNames_, name, &NameKind::first);
    if (known != standardNames_.end()) return known->second;
    const bool standard = markup::IsStandardAttribute(name);
    if (standardNames_.size() < 64) standardNames_.emplace_back(name, standard);
    return standard;
  }

  void WriteAttribute(Text name, Text value) {
    std::u16string& out = result_.outer;
    out += u' ';
    out += name;
    out += u'=';
    if (StandsBare(name, value)) {
      out += value;
      return;
    }
    out += u'"';
    markup::AppendEscapedAttributeValue(out, value);
    out += u'"';
  }

  Text in_;
  const AttributeValueOf& exactValue_;
  std::size_t at_ = 0;
  LegacyRootMarkup result_;
  std::vector<OpenElement> open_;
  int elements_ = 0;
  int hidden_ = 0;      // open elements whose content the legacy style leaves out
  std::u16string tag_;  // the tag name being read, in capitals
  std::u16string value_;
  using NameKind = std::pair<std::u16string, bool>;
  std::vector<NameKind> standardNames_;
};

}  // namespace

std::optional<LegacyRootMarkup> LegacyFromEngineMarkup(std::u16string_view engine,
                                                       const AttributeValueOf& exactValue) {
  return Rewriter(engine, exactValue).Read();
}

}  // namespace platform::qt
