/*
 * Keeps the line as decoded letters with two places in it, the caret and the anchor. Edits change
 * these and then call Show, which sets the label's text, scrolls it to the caret and measures the
 * selection for Draw. One field at a time has the keyboard, and Show reads which, so the focus has
 * to be set or cleared before Show is called. Text being composed stays apart from the letters
 * until it is inserted.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
// Two taps on a field within this many real seconds, and this many canvas units of each other, are a double tap.
constexpr double kDoubleTapSeconds = 0.5;
constexpr float kDoubleTapReach = 40;
const Color kSelectionColor{0.35f, 0.55f, 0.95f, 0.45f};

struct KeyboardFocus {
  Handle<InputField> field;
};

// Covers 0 to 0x1f and 0x7f to 0x9f, so line breaks and tabs in pasted text are dropped.
bool IsControl(char32_t letter) { return letter < U' ' || (letter >= 0x7f && letter < 0xa0); }

// Letters, digits, the underscore, and any character beyond ASCII but the spaces and the common punctuation, so that
// a Chinese name is one word.
bool IsWordLetter(char32_t letter) {
  if (letter < 0x80) return std::isalnum(static_cast<int>(letter)) || letter == U'_';
  static constexpr std::u32string_view kBreaks = U"\u00a0\u3000，。、；：？！（）《》“”‘’…—·";
  return kBreaks.find(letter) == std::u32string_view::npos;
}

}  // namespace

InputField* InputField::Focused() { return PerRun<KeyboardFocus>().field.Get(); }

void InputField::Bind(Binder& bind) {
  bind.Field("label", label);
  bind.Optional("placeholder", placeholder);
  bind.Field("limit", limit);
  bind.Field("password", isPassword);
  bind.Field("onChanged", OnChanged);
  bind.Field("onEndEdit", OnEndEdit);
  bind.Field("onSubmit", OnSubmit);
}

std::string InputField::Value() const { return Utf8::Encode(letters); }

std::string InputField::Selection() const {
  const auto [from, to] = std::minmax(anchor, caret);
  return Utf8::Encode(std::u32string_view(letters).substr(from, to - from));
}

void InputField::SetText(std::string_view text) {
  letters.clear();
  composition.clear();
  // Add inserts at the caret, which could otherwise lie past the end of the emptied letters.
  caret = 0;
  Add(text);
  anchor = caret;
  Show();
}

void InputField::Focus() {
  // The other field raises its OnEndEdit before this one takes the keyboard.
  if (InputField* other = Focused(); other && other != this) other->Unfocus();
  PerRun<KeyboardFocus>().field = this;
  anchor = caret = letters.size();
  Show();
}

void InputField::Unfocus() {
  if (Focused() != this) return;
  PerRun<KeyboardFocus>().field = nullptr;
  // What was still being composed is lost, and OnEndEdit does not carry it.
  composition.clear();
  anchor = caret = 0;
  Show();
  OnEndEdit.Invoke(Value());
}

// The first tap gives the field the keyboard with the caret at the end; a later one puts the caret where it lands, and
// a second tap soon after the first selects the word there.
void InputField::OnPointerClick() {
  const double now = Time::Real();
  // From the UI world into the field's own units, so that its scale does not change the reach.
  const Vec2 apart = Object().ToWorld().Inverse().Vector(pressedAt - clickedWhere);
  const bool isDouble = now - clickedAt <= kDoubleTapSeconds && Length(apart) <= kDoubleTapReach;
  // After a double tap the time is -1, so a third quick tap starts a new pair.
  clickedAt = isDouble ? -1 : now;
  clickedWhere = pressedAt;
  if (Focused() != this) return Focus();
  if (!composition.empty()) return;
  const size_t place = PlaceAt(pressedAt);
  if (!isDouble) return Select(place, place);
  if (isPassword) return Select(0, letters.size());  // Its words are not to be told apart.
  size_t from = place, to = place;
  if (to < letters.size() && !IsWordLetter(letters[to]) && (from == 0 || !IsWordLetter(letters[from - 1]))) {
    ++to;  // Between two breaks: the one after the place.
  } else {
    while (from > 0 && IsWordLetter(letters[from - 1])) --from;
    while (to < letters.size() && IsWordLetter(letters[to])) ++to;
  }
  Select(from, to);
}

void InputField::Select(size_t from, size_t to) {
  anchor = std::min(from, letters.size());
  caret = std::min(to, letters.size());
  Show();
}

// Measures ever longer prefixes from the first visible letter and stops at the first letter whose
// middle lies right of the point. With letters 10 wide, x = 14 gives the place after the first
// letter, x = 16 the one after the second. The composition is not counted; OnPointerClick returns
// before this while there is one.
size_t InputField::PlaceAt(Vec2 point) const {
  const SceneObject& box = label->Object();
  const float x = box.ToWorld().Inverse().Point(point).x - box.LocalRect().min.x;
  std::u32string shown = letters;
  if (isPassword) shown.assign(shown.size(), kPasswordDot);
  TextLayout prefix;
  float before = 0;
  for (size_t end = firstShown; end < shown.size(); ++end) {
    prefix.Build(Utf8::Encode(shown.substr(firstShown, end + 1 - firstShown)), label->Style,
                 Vec2{TextLayout::kUnbounded});
    const float after = prefix.Size().x;
    if (x < (before + after) / 2) return end;
    before = after;
  }
  return shown.size();
}

// A screen that is closing has no use for the end of the edit.
void InputField::OnDisable() {
  if (Focused() == this) PerRun<KeyboardFocus>().field = nullptr;
  composition.clear();
}

bool InputField::EraseSelection() {
  const auto [from, to] = std::minmax(anchor, caret);
  letters.erase(from, to - from);
  anchor = caret = from;
  return from != to;
}

bool InputField::Add(std::string_view text) {
  const size_t before = letters.size();
  while (!text.empty() && std::ssize(letters) < limit) {
    // A control character uses up input but no room: with 4 of 5 places taken, a line break
    // followed by "ab" puts in just the a.
    if (const char32_t letter = Utf8::Take(text); !IsControl(letter)) letters.insert(caret++, 1, letter);
  }
  return letters.size() != before;
}

void InputField::Insert(std::string_view text) {
  composition.clear();
  bool changed = false;
  // The selection goes before Add, so a full field has room for what replaces it. Empty text
  // erases nothing.
  if (!text.empty()) changed = EraseSelection();
  changed = Add(text) || changed;
  anchor = caret;
  Show();
  if (changed) OnChanged.Invoke(Value());
}

void InputField::SetComposition(std::string_view text) {
  if (!text.empty() && EraseSelection()) OnChanged.Invoke(Value());
  // Kept out of `letters`, so neither Value nor the limit counts it.
  composition = Utf8::Decode(text);
  Show();
}

void InputField::Edit(Input::EditKey key) {
  using enum Input::EditKey;
  if (!composition.empty()) return;  // The keys are the input method's.
  if (key == Enter) {
    // OnEndEdit thus comes before OnSubmit, whose handlers may focus the field again.
    Unfocus();
    return OnSubmit.Invoke(Value());
  }
  const size_t before = letters.size();
  const auto [from, to] = std::minmax(anchor, caret);
  if (key == SelectAll) return Select(0, letters.size());
  if ((key == Backspace || key == Delete) && from != to) {
    EraseSelection();
  } else {
    if (key == Backspace && caret > 0) letters.erase(--caret, 1);
    if (key == Delete) letters.erase(caret, 1);
    // An arrow leaves a selection at its own side.
    if (key == Left) caret = from != to ? from : caret - (caret > 0);
    if (key == Right) caret = from != to ? to : caret + (caret < letters.size());
    if (key == Home) caret = 0;
    if (key == End) caret = letters.size();
  }
  anchor = caret;
  Show();
  if (letters.size() != before) OnChanged.Invoke(Value());
}

void InputField::Arrange() {
  // Show fits the text to the label's width, so a new width calls for another; doing so at every
  // layout would keep restarting the caret's blink.
  if (label->Object().Size().x != shownWidth) Show();
}

void InputField::Show() {
  std::u32string shown = std::u32string(letters).insert(caret, composition);
  if (isPassword) shown.assign(shown.size(), kPasswordDot);
  TextStyle& style = label->Style;
  // The caret and the selection are measured from the label's left edge along one line, so the
  // style must keep to that.
  style.Align.x = 0;
  style.MinSize = 0;
  style.Wrap = false;
  style.IsOutsideInput = true;
  shownWidth = label->Object().Size().x;

  // While typing, letters leave on the left so that the caret stays in view, with room for an ellipsis behind it.
  size_t first = 0;
  for (const size_t end = caret + composition.size(); Focused() == this; ++first) {
    // Drops one letter at a time until the text before the caret leaves one text size free: in a
    // label 200 wide with size 30, it may take 170. Stops at the caret itself if the label is
    // narrower still.
    beforeCaret.Build(Utf8::Encode(shown.substr(first, end - first)), style, Vec2{TextLayout::kUnbounded});
    if (first == end || beforeCaret.Size().x <= shownWidth - style.Size) break;
  }
  firstShown = first;
  label->SetText(Utf8::Encode(shown.substr(first)));
  selectionLeft = selectionRight = 0;
  if (const auto [from, to] = std::minmax(anchor, caret); from != to && Focused() == this) {
    const auto widthTo = [&](size_t place) {
      // Letters scrolled off on the left have no width, so a selection that starts there begins at
      // the label's edge.
      if (place <= first) return 0.0f;
      TextLayout part;
      part.Build(Utf8::Encode(shown.substr(first, place - first)), style, Vec2{TextLayout::kUnbounded});
      return part.Size().x;
    };
    selectionLeft = widthTo(from);
    selectionRight = std::min(widthTo(to), shownWidth);
  }
  if (placeholder) placeholder->SetActive(shown.empty() && Focused() != this);
  // Restarts the blink, so the caret is visible right after a change.
  caretMovedAt = Time::Real();
}

void InputField::Draw(DrawList& list, float alpha) {
  if (Focused() != this) return;
  const Rect box = label->Object().LocalRect();
  Rect bar = beforeCaret.EndCaret(box);
  list.SetTransform(label->Object().ToWorld());
  if (selectionRight > selectionLeft) {
    Rect selection = bar;
    selection.min.x = box.min.x + selectionLeft;
    selection.size.x = selectionRight - selectionLeft;
    list.AddRect(selection, {kSelectionColor.WithAlpha(kSelectionColor.a * alpha)});
  }
  // The selection is already in the list, so only the caret blinks.
  if (std::fmod(Time::Real() - caretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
  bar.size.x = kCaretWidth;
  list.AddRect(bar, {label->Color.WithAlpha(alpha)});
}

const ComponentType<InputField> kInputField("InputField");

}  // namespace Engine
