// Text to nodes. The reader is lenient: it takes comments and single quotes, and ignores whatever follows the root.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "engine/core/utf8.h"
#include "framework/json/json.h"
#include "framework/json/json_node.h"

namespace VorqPlugin {
namespace {

// Far more than any document needs, and far less than the stack can take.
constexpr int kMaxDepth = 128;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class T>
bool ReadWhole(std::string_view text, T& value, auto... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

class Reader {
 public:
  Reader(std::string_view text, size_t maxValues) : text(text), maxValues(maxValues) {}

  std::shared_ptr<JTape> Root() && {
    if (text.size() > JTape::kMaxText) {
      throw JTooLargeException(fmt::format("{}: a JSON text of over {} bytes", kJsonTooLarge, JTape::kMaxText));
    }
    Take(kByteOrderMark);
    const char first = NextSign();
    if (at == text.size()) return nullptr;
    if (first != '{' && first != '[') Fail("Expected an object or an array");
    Value(1, {});
    tape->texts.shrink_to_fit();  // the tape may be kept for long, by a table never read whole
    return std::move(tape);
  }

 private:
  using Kind = JTape::Kind;
  using Span = std::pair<uint32_t, uint32_t>;  // a place in the tape's texts, and a size

  [[noreturn]] void Fail(std::string_view what) const {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n');
    throw JsonException(fmt::format("{} at offset {} (line {}) of the JSON text", what, at, line));
  }

  char Peek() const { return at < text.size() ? text[at] : '\0'; }

  bool Take(std::string_view word) {
    if (!text.substr(at).starts_with(word)) return false;
    at += word.size();
    return true;
  }

  // Moves to the next character that is neither white space nor comment, and returns it.
  char NextSign() {
    for (;;) {
      const char c = Peek();
      if (c == ' ' || (c >= '\t' && c <= '\r')) {
        ++at;
      } else if (c != '/' || !SkipComment()) {
        return c;
      }
    }
  }

  bool SkipComment() {
    if (Take("//")) {
      at = std::min(text.find_first_of("\r\n", at), text.size());
      return true;
    }
    if (!Take("/*")) return false;
    const size_t end = text.find("*/", at);
    if (end == std::string_view::npos) Fail("Unclosed comment");
    at = end + 2;
    return true;
  }

  bool TakeSign(char sign) {
    if (NextSign() != sign) return false;
    ++at;
    return true;
  }

  void Expect(char sign) {
    if (!TakeSign(sign)) Fail(fmt::format("Expected '{}'", sign));
  }

  void Add(Kind kind, Span name, uint64_t payload = 0) {
    tape->entries.push_back(JTape::Entry::Of(kind, name, payload));
  }

  void Value(int depth, Span name) {
    if (values++ == maxValues) throw JTooLargeException(fmt::format("{}: over {} values", kJsonTooLarge, maxValues));
    const char first = NextSign();
    if (first == '-' || (first >= '0' && first <= '9')) return Number(name);
    if (first == '"' || first == '\'') {
      const auto [place, size] = String();
      return Add(Kind::String, name, JTape::Entry::Pair(place, size));
    }
    if (first == '{' || first == '[') {
      if (depth > kMaxDepth) Fail("Nested too deeply");
      ++at;
      return Collection(first == '{', depth, name);
    }
    if (Take("true")) return Add(Kind::True, name);
    if (Take("false")) return Add(Kind::False, name);
    if (Take("null")) return Add(Kind::Null, name);
    Fail("Expected a value");
  }

  // The collection's entry comes first, and learns its count and its end once its values are read.
  void Collection(bool isObject, int depth, Span name) {
    const size_t start = tape->entries.size();
    Add(isObject ? Kind::Object : Kind::Array, name);
    uint32_t count = 0;
    const char close = isObject ? '}' : ']';
    if (!TakeSign(close)) {
      do {
        Span member;
        if (isObject) {
          if (const char quote = NextSign(); quote != '"' && quote != '\'') Fail("Expected a member name");
          member = String();
          Expect(':');
        }
        Value(depth + 1, member);
        ++count;
      } while (TakeSign(','));
      Expect(close);
    }
    tape->entries[start].payload = JTape::Entry::Pair(count, static_cast<uint32_t>(tape->entries.size()));
  }

  void Digits() {
    const size_t start = at;
    while (Peek() >= '0' && Peek() <= '9') ++at;
    if (at == start) Fail("Expected a digit");
  }

  // A number takes the narrowest class that holds it; one that none can hold reads as 0.
  void Number(Span name) {
    const size_t start = at;
    if (Peek() == '-') ++at;
    Digits();
    const size_t integerEnd = at;
    if (Peek() == '.') {
      ++at;
      Digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at;
      if (Peek() == '+' || Peek() == '-') ++at;
      Digits();
    }
    const std::string_view number = text.substr(start, at - start);
    at == integerEnd ? Integer(number, name) : Decimal(number, name);
  }

  void Integer(std::string_view number, Span name) {
    if (JInt value; ReadWhole(number, value)) return Add(Kind::Int, name, static_cast<uint32_t>(value));
    if (JLong value; ReadWhole(number, value)) return Add(Kind::Long, name, static_cast<uint64_t>(value));
    if (uint64_t value; ReadWhole(number, value)) Fail("An integer does not fit 64 signed bits");
    Add(Kind::Int, name, 0);
  }

  void Decimal(std::string_view number, Span name) {
    if (JFloat value; ReadWhole(number, value)) return Add(Kind::Float, name, std::bit_cast<uint32_t>(value));
    // Out of range; only strtod tells too small from too large. It reads in the C locale, whatever the process's is,
    // since elsewhere the point would end the number.
    static const locale_t kPlain = newlocale(LC_ALL_MASK, "C", nullptr);
    const JDouble value = strtod_l(std::string(number).c_str(), nullptr, kPlain);
    if (std::abs(value) < 1) return Add(Kind::Float, name, std::bit_cast<uint32_t>(static_cast<JFloat>(value)));
    if (!std::isfinite(value)) return Add(Kind::Int, name, 0);
    Add(Kind::Double, name, std::bit_cast<uint64_t>(value));
  }

  // Unescapes a quoted text onto the end of the tape's texts.
  Span String() {
    std::string& result = tape->texts;
    const size_t begin = result.size();
    const char quote = text[at++];
    for (;;) {
      const size_t start = at;
      while (at < text.size() && text[at] != quote && text[at] != '\\') ++at;
      if (at == text.size()) Fail("Unclosed string");
      result.append(text, start, at - start);
      if (text[at++] == quote) return {static_cast<uint32_t>(begin), static_cast<uint32_t>(result.size() - begin)};
      Escape(result);
    }
  }

  void Escape(std::string& result) {
    constexpr std::string_view kLetters = "\"'\\/bfnrt";
    constexpr std::string_view kMeanings = "\"'\\/\b\f\n\r\t";
    if (Take("u")) return Utf8::Append(result, CodePoint());
    const size_t letter = kLetters.find(Peek());
    if (letter == std::string_view::npos) Fail("Unknown escape");
    result += kMeanings[letter];
    ++at;
  }

  uint16_t CodeUnit() {
    uint16_t unit = 0;
    if (text.size() - at < 4 || !ReadWhole(text.substr(at, 4), unit, 16)) Fail("Expected four hexadecimal digits");
    at += 4;
    return unit;
  }

  // Joins a surrogate pair; half a pair becomes the replacement character.
  char32_t CodePoint() {
    const uint16_t high = CodeUnit();
    if (high < 0xD800 || high > 0xDFFF) return high;
    if (const size_t start = at; high < 0xDC00 && Take("\\u")) {
      const uint16_t low = CodeUnit();
      if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
      at = start;
    }
    return Utf8::kReplacement;
  }

  std::string_view text;
  size_t maxValues;
  size_t values = 0;
  size_t at = 0;
  std::shared_ptr<JTape> tape = std::make_shared<JTape>();
};

}  // namespace

std::optional<JToken> JToken::Parse(std::string_view text, size_t maxValues) {
  std::shared_ptr<const JTape> tape = Reader(text, maxValues).Root();
  if (!tape) return std::nullopt;
  return JToken(std::make_shared<JNode>(JNode::Pending{std::move(tape), 0}));
}

JReply JReply::Read(std::string_view text) {
  try {
    const std::optional<JToken> root = JToken::Parse(text, kMaxReplyValues);
    return {.Object = root && root->IsObject() ? root->GetObject() : std::nullopt};
  } catch (const JTooLargeException& fault) {
    return {.Fault = fault.what()};
  } catch (const JsonException&) {
    return {};
  }
}

std::optional<JToken> JToken::OptParse(std::string_view text, std::optional<JToken> def) {
  try {
    return Parse(text);
  } catch (const JsonException&) {
    return def;
  }
}

std::optional<JObject> JObject::Parse(std::string_view text) {
  return JToken::Parse(text).value_or(JNone()).GetObject();
}

JObject JObject::OptParse(std::string_view text) { return *OptParse(text, JObject()); }

std::optional<JObject> JObject::OptParse(std::string_view text, std::optional<JObject> def) {
  const std::optional<JToken> root = JToken::OptParse(text, std::nullopt);
  return root && root->IsObject() ? root->GetObject() : def;
}

std::optional<JArray> JArray::Parse(std::string_view text) { return JToken::Parse(text).value_or(JNone()).GetArray(); }

JArray JArray::OptParse(std::string_view text) { return *OptParse(text, JArray()); }

std::optional<JArray> JArray::OptParse(std::string_view text, std::optional<JArray> def) {
  const std::optional<JToken> root = JToken::OptParse(text, std::nullopt);
  return root && root->IsArray() ? root->GetArray() : def;
}

}  // namespace VorqPlugin
