// Nodes to text. The output is plain ASCII, and its numbers never depend on the language.
#include <fmt/format.h>

#include <cmath>

#include "engine/core/utf8.h"
#include "framework/json/json.h"
#include "framework/util/format.h"

namespace VorqPlugin {
namespace {

// The buffer grows by plain appending while Write and Collection call each other, so nesting in
// the text follows the recursion and depth matters just for indentation.
class Writer {
 public:
  explicit Writer(bool indented) : indented(indented) {}

  // Callable on a temporary alone, because the buffer is moved out and the writer cannot be used
  // again.
  std::string Text(const JToken& root) && {
    Write(root, 0);
    return std::move(out);
  }

 private:
  void Write(const JToken& token, int depth) {
    if (const auto collection = token.GetCollection()) {
      Collection(*collection, depth);
    } else if (const auto value = token.GetValue()) {
      std::visit([this](const auto& scalar) { Scalar(scalar); }, *value);
    } else {
      out += "null";
    }
  }

  void Collection(const JCollection& collection, int depth) {
    const bool named = collection.IsObject();
    out += named ? '{' : '[';
    bool first = true;
    for (const JToken& child : collection) {
      // The exchange yields true for the first child and false afterwards, so a comma precedes
      // each later child and none trails.
      if (!std::exchange(first, false)) out += ',';
      NewLine(depth + 1);
      if (named) {
        Scalar(child.Name());
        out += indented ? ": " : ":";
      }
      Write(child, depth + 1);
    }
    // Runs for an empty collection too: indented, an empty array at depth 0 is "[", a line break
    // and "]".
    NewLine(depth);
    out += named ? '}' : ']';
  }

  void NewLine(int depth) {
    if (indented) out.append(1, '\n').append(depth, '\t');
  }

  void Scalar(JBool value) { out += value ? "true" : "false"; }
  void Scalar(std::signed_integral auto value) { out += std::to_string(value); }

  void Scalar(std::floating_point auto value) {
    // JSON has no notation for NaN or the infinities.
    if (!std::isfinite(value)) {
      out += "null";
      return;
    }
    const std::string text = ToInvariantText(value);
    out += text;
    // A whole number such as "3" becomes "3.0", which keeps it recognisable as floating-point when
    // read back.
    if (text.find_first_of(".E") == std::string::npos) out += ".0";
  }

  void Scalar(const JString& text) {
    // The two strings run in parallel: the line feed is at index 4 here, and index 4 below is 'n'.
    constexpr std::u32string_view kEscaped = U"\"\\\b\t\n\f\r";
    constexpr std::string_view kLetters = "\"\\btnfr";
    out += '"';
    for (const char32_t c : Utf8::Decode(text)) {
      if (const size_t escape = kEscaped.find(c); escape != std::u32string_view::npos) {
        out.append(1, '\\').append(1, kLetters[escape]);
      } else if (c >= 0x20 && c <= 0x7E) {
        out += static_cast<char>(c);
      } else if (c < 0x10000) {
        CodeUnit(c);
      } else {
        // A surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D and whose
        // low ten bits give DE00. The low bits need no subtraction, as 0x10000 leaves them
        // unchanged.
        CodeUnit(0xD800 + ((c - 0x10000) >> 10));
        CodeUnit(0xDC00 + (c & 0x3FF));
      }
    }
    out += '"';
  }

  void CodeUnit(uint32_t unit) { out += fmt::format("\\u{:04X}", unit); }

  bool indented;
  std::string out;
};

}  // namespace

// A lone value comes back bare, while ToFormatString sends it through the writer, which puts a
// string in quotes.
std::string JToken::ToString() const { return IsValue() ? OptString() : Writer(false).Text(*this); }

std::string JToken::ToFormatString() const { return Writer(true).Text(*this); }

}  // namespace VorqPlugin
