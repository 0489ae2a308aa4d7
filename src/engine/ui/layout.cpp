/*
 * Places the children of rows, columns and grids in two passes: the first lets them arrange
 * themselves and measures them, the second gives them positions. Between the passes the group
 * takes the size of its content on the axes of `fit`, so the second pass shares out the final
 * room. Axis 0 is x and 1 is y, with y upwards, so columns and the rows of a grid count down from
 * the top.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include "engine/assets/binder.h"

namespace Engine {
namespace {

// Calls visit(child, grow) for each child that the layout places.
template <class Visit>
void ForEachPlaced(const SceneObject& parent, Visit visit) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    const auto* element = child->GetComponent<LayoutElement>();
    if (!element || !element->Ignore) visit(*child, element ? element->Grow : 0.0f);
  }
}

// A child that fits itself to its own content must do so before it is measured.
Vec2 Measure(SceneObject& child) {
  ForEachRunning<CanvasElement>(child, [](CanvasElement& element) { element.Arrange(); });
  return Footprint(child);
}

void SetLength(SceneObject& object, int axis, float length) {
  Vec2 size = object.Size();
  size[axis] = std::max(0.0f, length);
  object.SetSize(size);
}

float Gaps(int count, float spacing) { return static_cast<float>(std::max(0, count - 1)) * spacing; }

}  // namespace

void Parse(std::string_view text, Alignment& value) {
  // The list runs in threes from the bottom: "right" is 5, so 2 across and 1 up, which gives (1,
  // 0.5).
  const int index = Binder::IndexOf(
      text, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
  value.Fraction = Vec2(index % 3, index / 3) * 0.5f;
}

void Parse(std::string_view text, FitAxes& value) {
  // The index is read as two bits: 1 for the width, 2 for the height, 3 for both.
  const int index = Binder::IndexOf(text, {"none", "width", "height", "both"});
  value = {(index & 1) != 0, (index & 2) != 0};
}

void Parse(std::string_view text, Padding& value) {
  if (Words(text).size() == 2) {
    value.Low = value.High = Parsed<Vec2>(text);
    return;
  }
  const auto edges = Parsed<Vec4>(text);
  // "1 2 3 4" gives Low (1, 4) and High (3, 2).
  value = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

void FitAxes::Apply(SceneObject& object, Vec2 content) const {
  if (Width) SetLength(object, 0, content.x);
  if (Height) SetLength(object, 1, content.y);
}

// The absolute value lets a mirrored object, with a negative scale, take the same room.
Vec2 Footprint(const SceneObject& object) { return object.Size() * glm::abs(Vec2(object.LocalScale())); }

void PlaceAt(SceneObject& object, Vec2 corner) {
  // Keeps the sign of the scale. An object 100 wide with its pivot at 0 goes to corner + 50 - 50;
  // mirrored, to corner + 50 + 50, from where it reaches back to the corner.
  const Vec2 centreToPivot = (object.Pivot() - 0.5f) * object.Size() * Vec2(object.LocalScale());
  object.SetLocalPosition({corner + Footprint(object) * 0.5f + centreToPivot, object.LocalPosition().z});
}

int CellsThatFit(float room, float cell, float spacing) {
  constexpr float kTolerance = 0.01f;
  // n cells have n - 1 gaps, hence one spacing added to the room: 320 with cells of 100 and
  // spacing 10 is 330 / 110, or 3. The tolerance keeps a rounding error from losing a cell.
  return cell + spacing > 0 ? std::max(1, static_cast<int>((room + spacing + kTolerance) / (cell + spacing))) : 1;
}

void LayoutElement::Bind(Binder& bind) {
  bind.Field("ignore", Ignore);
  bind.Field("grow", Grow);
}

void LayoutGroup::Bind(Binder& bind) {
  bind.Field("spacing", spacing);
  bind.Field("padding", padding);
  bind.Field("align", align);
  bind.Field("fit", fit);
}

void LineLayout::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Field("stretch", stretch);
  bind.Field("spread", spread);
}

void LineLayout::Arrange() {
  const int across = 1 - axis;
  Vec2 content{0};
  float shares = 0;
  int count = 0;
  ForEachPlaced(Object(), [&](SceneObject& child, float grow) {
    // Before measuring, since the other length of a child can depend on this one.
    if (stretch) SetLength(child, across, Object().Size()[across] - padding.Total()[across]);
    const Vec2 size = Measure(child);
    // A growing child adds nothing along the line, so a group that fits itself on that axis leaves
    // it no length.
    if (grow <= 0) content[axis] += size[axis];
    content[across] = std::max(content[across], size[across]);
    shares += grow;
    ++count;
  });
  content[axis] += Gaps(count, spacing[axis]);
  fit.Apply(Object(), content + padding.Total());

  const Rect box = padding.Inside(Object().LocalRect());
  const float spare = box.size[axis] - content[axis];
  overflow = std::max(0.0f, -spare);
  // Lengths run from the start of the line, which for a column is its top.
  float at = shares > 0 ? 0 : spare * (axis == 0 ? align.Fraction.x : 1 - align.Fraction.y);
  float gap = spacing[axis];
  if (spread && shares <= 0 && count > 0) {
    // The spare room goes around the children: 60 for 3 makes each gap 20 wider and leaves 10 at
    // both ends.
    gap += spare / static_cast<float>(count);
    at = spare / static_cast<float>(count) / 2;
  }
  ForEachPlaced(Object(), [&](SceneObject& child, float grow) {
    // With 300 spare and grows of 1 and 2, the children get 100 and 200.
    if (grow > 0) SetLength(child, axis, spare * grow / shares);
    const Vec2 size = Footprint(child);
    Vec2 corner = box.min + (box.size - size) * align.Fraction;
    corner[axis] = axis == 0 ? box.min.x + at : box.Max().y - at - size.y;
    PlaceAt(child, corner);
    at += size[axis] + gap;
  });
}

void Grid::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Field("columns", columns);
}

void Grid::Arrange() {
  Vec2 cell{0};
  int count = 0;
  ForEachPlaced(Object(), [&](SceneObject& child, float) {
    cell = glm::max(cell, Measure(child));
    ++count;
  });
  // At least 1 either way, so the divisions by it below are defined.
  const int perRow = columns > 0 ? columns : CellsThatFit(Object().Size().x - padding.Total().x, cell.x, spacing.x);
  const auto length = [&](int cells, int axis) {
    return static_cast<float>(cells) * cell[axis] + Gaps(cells, spacing[axis]);
  };
  const Vec2 content{length(std::min(count, perRow), 0), length((count + perRow - 1) / perRow, 1)};
  fit.Apply(Object(), content + padding.Total());

  const Rect box = padding.Inside(Object().LocalRect());
  const float top = box.min.y + (box.size.y - content.y) * align.Fraction.y + content.y;
  int index = 0;
  ForEachPlaced(Object(), [&](SceneObject& child, float) {
    const int row = index / perRow;
    // A short last row is aligned by its own length: 7 children at 3 to a row make 3 rows, and
    // with "center" the last child stands alone in the middle.
    const float left = box.min.x + (box.size.x - length(std::min(perRow, count - row * perRow), 0)) * align.Fraction.x;
    const Vec2 corner = Vec2{left, top - cell.y} + Vec2(index % perRow, -row) * (cell + spacing);
    PlaceAt(child, corner + (cell - Footprint(child)) * 0.5f);
    ++index;
  });
}

const ComponentType<LayoutElement> kLayoutElement("LayoutElement");
const ComponentType<Row> kRow("Row");
const ComponentType<Column> kColumn("Column");
const ComponentType<Grid> kGrid("Grid");

}  // namespace Engine
