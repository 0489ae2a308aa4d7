// A label. It wraps and shrinks to fit its rectangle; an axis of length zero does not limit it.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

class Text : public Graphic {
 public:
  using Translator = std::function<std::string(std::string_view key)>;

  // Gives the texts of the labels that name a key. Without one they show the key.
  static void SetTranslator(Translator translator);

  Text();

  void Bind(Binder& bind) override;
  void Arrange() override;

  const std::string& Value() const;
  void SetText(std::string_view text);
  void SetText(std::integral auto number) { SetText(std::to_string(number)); }

  // The extent of the lines as they are drawn.
  Vec2 TextSize();
  // The lines as they are drawn, each in reading order; `IsWrapped` when the text goes on to the next by wrapping.
  struct Line {
    std::string Text;
    bool IsWrapped = false;
  };
  std::vector<Line> Lines();
  // The size that the text is drawn at, after shrinking to fit.
  float DrawnSize();

  // Outside input that does not fit is cut with an ellipsis; any other text that does not fit is a logged error.
  TextStyle Style;
  Engine::Color Outline = kBlack;
  float OutlineWidth = 0;

 protected:
  void DrawShape(DrawList& list, const Rect& box, const Paint& paint) override;

 private:
  struct LaidOut {
    TextStyle Style;
    Vec2 Room;
    bool operator==(const LaidOut&) const = default;
  };

  void LayOut();
  void CutToFit(Vec2 room);

  // The key is looked up on first use, because the first scene is built before the language is known.
  mutable std::string key;
  mutable std::string value;
  FitAxes fit;
  TextLayout layout;
  mutable std::optional<LaidOut> laidOut;
  bool overflowReported = false;
};

}  // namespace Engine
