// Rows, columns and grids: they place their active children, and can size themselves to them.
#pragma once

#include <string_view>

#include "engine/ui/canvas_element.h"

namespace Engine {

// Where something sits in a larger box, as fractions from the bottom left. Written "left", "top-right" and so on.
struct Alignment {
  Vec2 Fraction{0.5f};
};
void Parse(std::string_view text, Alignment& value);

// The axes on which an object takes the size of its content. Written "width", "height" or "both".
struct FitAxes {
  bool Width = false;
  bool Height = false;

  void Apply(SceneObject& object, Vec2 content) const;
};
void Parse(std::string_view text, FitAxes& value);

// Written "left top right bottom", "sides ends", or one number for all.
struct Padding {
  Vec2 Low{0};
  Vec2 High{0};

  Vec2 Total() const { return Low + High; }
  Rect Inside(const Rect& box) const { return {box.min + Low, box.size - Total()}; }
};
void Parse(std::string_view text, Padding& value);

// The room that an object takes in its parent: its size times its scale.
Vec2 Footprint(const SceneObject& object);
// Moves an object so that the bottom left of its footprint is at `corner` of the parent's space.
void PlaceAt(SceneObject& object, Vec2 corner);

// Tells the layout of the parent how to treat this object.
class LayoutElement : public Component {
 public:
  void Bind(Binder& bind) override;

  bool Ignore = false;
  float Grow = 0;  // Above zero, the object's length is this share of what its row or column has left.
};

class LayoutGroup : public CanvasElement {
 public:
  void Bind(Binder& bind) override;

 protected:
  Vec2 spacing{0};
  Padding padding;
  Alignment align;
  FitAxes fit;
};

class LineLayout : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;

  // How far its children ran past its ends at the last layout; zero when they fit.
  float Overflow() const { return overflow; }

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  int axis;
  bool stretch = false;
  bool spread = false;
  float overflow = 0;
};

// From left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

// From top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) {}
};

// Rows of equal cells, each as large as the largest child.
class Grid : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;

 private:
  int columns = 0;  // Zero for as many as fit.
};

// How many cells of that length fit into `room`; at least one.
int CellsThatFit(float room, float cell, float spacing);

}  // namespace Engine
