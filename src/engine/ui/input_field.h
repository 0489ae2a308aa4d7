// One line of text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Engine {

class InputField : public CanvasElement, public PointerHandler {
 public:
  // The field that has the keyboard, or null.
  static InputField* Focused();

  void Bind(Binder& bind) override;
  void Arrange() override;
  void Draw(DrawList& list, float alpha) override;
  void OnPointerClick() override { Focus(); }

  std::string Value() const;
  // Only typing raises OnChanged.
  void SetText(std::string_view text);

  void Focus();
  void Unfocus();

  // The keyboard's side.
  void Insert(std::string_view text);
  void SetComposition(std::string_view text);
  void Edit(Input::EditKey key);

  Event<std::string> OnChanged;
  Event<std::string> OnEndEdit;  // However the field loses the keyboard.
  Event<std::string> OnSubmit;   // By Enter only.

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  // Puts in as much of `text` as is printable and has room. Returns whether that was anything.
  bool Add(std::string_view text);
  void Show();

  std::u32string letters;
  std::u32string composition;
  size_t caret = 0;
  int limit = 256;  // In characters.
  bool isPassword = false;
  Handle<Text> label;
  Handle<SceneObject> placeholder;
  TextLayout beforeCaret;
  float shownWidth = 0;
  double caretMovedAt = 0;
};

}  // namespace Engine
