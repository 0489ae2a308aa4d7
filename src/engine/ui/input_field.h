// One line of text that the player types. It keeps a selection as a desktop's field does: all of it at Ctrl+A, a word
// at a double tap; typing replaces it, and Backspace or Delete removes it.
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
  void OnPointerDown(Vec2 point) override { pressedAt = point; }
  void OnPointerClick() override;

  std::string Value() const;
  // Only typing raises OnChanged.
  void SetText(std::string_view text);

  void Focus();
  void Unfocus();

  // The keyboard's side.
  void Insert(std::string_view text);
  void SetComposition(std::string_view text);
  void Edit(Input::EditKey key);

  // The selected letters, empty when there is only a caret.
  std::string Selection() const;

  Event<std::string> OnChanged;
  Event<std::string> OnEndEdit;  // However the field loses the keyboard.
  Event<std::string> OnSubmit;   // By Enter only.

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  // Puts in as much of `text` as is printable and has room. Returns whether that was anything.
  bool Add(std::string_view text);
  // Removes the selected letters. Returns whether there were any.
  bool EraseSelection();
  void Select(size_t from, size_t to);
  // The place between two letters nearest to a point of the UI world.
  size_t PlaceAt(Vec2 point) const;
  void Show();

  std::u32string letters;
  std::u32string composition;
  size_t caret = 0;
  size_t anchor = 0;  // The other end of the selection; the caret's place when nothing is selected.
  size_t firstShown = 0;
  Vec2 pressedAt{0}, clickedWhere{0};
  double clickedAt = -1;  // In real seconds.
  int limit = 256;        // In characters.
  bool isPassword = false;
  Handle<Text> label;
  Handle<SceneObject> placeholder;
  TextLayout beforeCaret;
  float selectionLeft = 0, selectionRight = 0;  // From the label's left edge.
  float shownWidth = 0;
  double caretMovedAt = 0;
};

}  // namespace Engine
