/*
 * The text passes through three stages: Value translates the key, LayOut breaks and shrinks the
 * lines for the room there is, and DrawShape draws the result. LayOut remembers what it was built
 * for, so TextSize, Lines, DrawnSize and DrawShape can each call it first at little cost. That
 * record holds the style and the room but not the text, so whatever changes the text must reset
 * laidOut.
 */
#include "engine/ui/text.h"

#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr float kSmallestReadableSize = 28;
constexpr float kOutlinePerSize = 0.11f;
constexpr std::string_view kEllipsis = "…";

struct Translation {
  Text::Translator translate;
};

Color WithoutHue(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

void Text::SetTranslator(Translator translator) { PerRun<Translation>().translate = std::move(translator); }

Text::Text() { RaycastTarget = false; }

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("text", value);
  bind.Field("key", key);
  bind.Field("font", Style.Size);
  // Set before minFont is read, as its default: a size of 40 may shrink to 28, while a size of 20
  // does not shrink.
  Style.MinSize = std::min(Style.Size, kSmallestReadableSize);
  bind.Field("minFont", Style.MinSize);
  if (Alignment align; bind.Field("align", align)) Style.Align = align.Fraction;
  bind.Field("wrap", Style.Wrap);
  bind.Field("lineSpacing", Style.LineSpacing);
  bind.Field("outside", Style.IsOutsideInput);
  if (bind.Field("outline", Outline) && Outline.a > 0) OutlineWidth = Style.Size * kOutlinePerSize;
  bind.Field("outlineWidth", OutlineWidth);
  bind.Field("fit", fit);
}

const std::string& Text::Value() const {
  if (key.empty()) return value;
  const Translator& translate = PerRun<Translation>().translate;
  // The key is kept here, so the lookup is tried again once there is a translator.
  if (!translate) return key;
  value = translate(std::exchange(key, {}));
  laidOut.reset();
  return value;
}

void Text::SetText(std::string_view text) {
  // While a key is waiting, value is not yet what the label shows, so an equal text must still
  // replace the key.
  if (key.empty() && value == text) return;
  value = text;
  key.clear();
  laidOut.reset();
  overflowReported = false;
}

Vec2 Text::TextSize() {
  LayOut();
  return layout.Size();
}

std::vector<Text::Line> Text::Lines() {
  LayOut();
  std::vector<Line> lines;
  for (std::size_t line = 0; line < layout.LineCount(); ++line)
    lines.push_back({layout.LineText(line), layout.IsWrapped(line)});
  return lines;
}

float Text::DrawnSize() {
  LayOut();
  return layout.FontSize();
}

void Text::Arrange() {
  if (fit.Width || fit.Height) fit.Apply(Object(), TextSize());
}

void Text::LayOut() {
  // Comes before the comparison below, because a key translated here resets laidOut.
  const std::string& text = Value();
  const Vec2 size = Object().Size();
  const LaidOut wanted{Style,
                       {fit.Width || size.x <= 0 ? TextLayout::kUnbounded : size.x,
                        fit.Height || size.y <= 0 ? TextLayout::kUnbounded : size.y}};
  if (laidOut == wanted) return;
  laidOut = wanted;
  layout.Build(text, Style, wanted.Room);
  if (!layout.Fits() && Style.IsOutsideInput) CutToFit(wanted.Room);
}

void Text::CutToFit(Vec2 room) {
  const std::u32string letters = Utf8::Decode(Value());
  const auto fits = [&](size_t count) {
    layout.Build(Utf8::Encode(std::u32string_view(letters).substr(0, count)).append(kEllipsis), Style, room);
    return layout.Fits();
  };
  size_t fitting = 0;
  // Halves the range between a count taken to fit and one that does not, which at first is the
  // whole text. If 6 of 10 letters fit, it tries 5, 7 and 6, and stops at 6 and 7.
  for (size_t tooMany = letters.size(); fitting + 1 < tooMany;) {
    const size_t middle = (fitting + tooMany) / 2;
    (fits(middle) ? fitting : tooMany) = middle;
  }
  // The last count tried may have been too long, so the layout is built again with the one that
  // fits.
  fits(fitting);
}

void Text::DrawShape(DrawList& list, const Rect& box, const Paint& paint) {
  if (Value().empty()) return;
  LayOut();
  if (!layout.Fits() && !Style.IsOutsideInput && !std::exchange(overflowReported, true)) {
    Log::Error("The text of {} does not fit {:.0f} x {:.0f}: \"{}\"", Object().Path(), box.size.x, box.size.y, Value());
  }
  layout.Draw(list, box,
              {Grey ? WithoutHue(paint.Tint) : paint.Tint, Outline.WithAlpha(Outline.a * paint.Tint.a), OutlineWidth});
}

const ComponentType<Text> kText("Text");

}  // namespace Engine
