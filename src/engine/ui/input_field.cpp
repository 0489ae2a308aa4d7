#include "engine/ui/input_field.h"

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

struct KeyboardFocus {
  Handle<InputField> field;
};

bool IsControl(char32_t letter) { return letter < U' ' || (letter >= 0x7f && letter < 0xa0); }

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

void InputField::SetText(std::string_view text) {
  letters.clear();
  composition.clear();
  caret = 0;
  Add(text);
  Show();
}

void InputField::Focus() {
  if (InputField* other = Focused(); other && other != this) other->Unfocus();
  PerRun<KeyboardFocus>().field = this;
  caret = letters.size();
  Show();
}

void InputField::Unfocus() {
  if (Focused() != this) return;
  PerRun<KeyboardFocus>().field = nullptr;
  composition.clear();
  caret = 0;
  Show();
  OnEndEdit.Invoke(Value());
}

// A screen that is closing has no use for the end of the edit.
void InputField::OnDisable() {
  if (Focused() == this) PerRun<KeyboardFocus>().field = nullptr;
  composition.clear();
}

bool InputField::Add(std::string_view text) {
  const size_t before = letters.size();
  while (!text.empty() && std::ssize(letters) < limit) {
    if (const char32_t letter = Utf8::Take(text); !IsControl(letter)) letters.insert(caret++, 1, letter);
  }
  return letters.size() != before;
}

void InputField::Insert(std::string_view text) {
  composition.clear();
  const bool changed = Add(text);
  Show();
  if (changed) OnChanged.Invoke(Value());
}

void InputField::SetComposition(std::string_view text) {
  composition = Utf8::Decode(text);
  Show();
}

void InputField::Edit(Input::EditKey key) {
  using enum Input::EditKey;
  if (!composition.empty()) return;  // The keys are the input method's.
  if (key == Enter) {
    Unfocus();
    return OnSubmit.Invoke(Value());
  }
  const size_t before = letters.size();
  if (key == Backspace && caret > 0) letters.erase(--caret, 1);
  if (key == Delete) letters.erase(caret, 1);
  if (key == Left && caret > 0) --caret;
  if (key == Right && caret < letters.size()) ++caret;
  if (key == Home) caret = 0;
  if (key == End) caret = letters.size();
  Show();
  if (letters.size() != before) OnChanged.Invoke(Value());
}

void InputField::Arrange() {
  if (label->Object().Size().x != shownWidth) Show();
}

void InputField::Show() {
  std::u32string shown = std::u32string(letters).insert(caret, composition);
  if (isPassword) shown.assign(shown.size(), kPasswordDot);
  TextStyle& style = label->Style;
  style.Align.x = 0;
  style.MinSize = 0;
  style.Wrap = false;
  style.IsOutsideInput = true;
  shownWidth = label->Object().Size().x;

  // While typing, letters leave on the left so that the caret stays in view, with room for an ellipsis behind it.
  size_t first = 0;
  for (const size_t end = caret + composition.size(); Focused() == this; ++first) {
    beforeCaret.Build(Utf8::Encode(shown.substr(first, end - first)), style, Vec2{TextLayout::kUnbounded});
    if (first == end || beforeCaret.Size().x <= shownWidth - style.Size) break;
  }
  label->SetText(Utf8::Encode(shown.substr(first)));
  if (placeholder) placeholder->SetActive(shown.empty() && Focused() != this);
  caretMovedAt = Time::Real();
}

void InputField::Draw(DrawList& list, float alpha) {
  if (Focused() != this || std::fmod(Time::Real() - caretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
  Rect bar = beforeCaret.EndCaret(label->Object().LocalRect());
  bar.size.x = kCaretWidth;
  list.SetTransform(label->Object().ToWorld());
  list.AddRect(bar, {label->Color.WithAlpha(alpha)});
}

const ComponentType<InputField> kInputField("InputField");

}  // namespace Engine
