// A scrolling grid of any length that keeps only its visible cells alive, and reuses them as it moves.
//
// The cells are at <list>/ViewPort/Content/<list>_CellGroupPrefab(Clone)/<cell>, one group to a line.
#pragma once

#include <vector>

#include "engine/assets/resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

class Template;

struct CellHolder {
  Handle<SceneObject> Root;
  int ItemIndex = -1;
};

class GridList : public ScrollView {
 public:
  void Bind(Binder& bind) override;

  int Count() const { return count; }
  // Fills every visible cell afresh, at once or else when the list is next shown. The list stays where it was scrolled.
  void SetCount(int newCount);
  // Brings the item's line as near to the start of the view as the ends allow.
  void ScrollTo(int itemIndex);

  // The cell that is laid out in that place, counting from the first visible one; null when there is none.
  const CellHolder* VisibleCell(int place) const;

 protected:
  void OnEnable() override;
  virtual void FillCell(const CellHolder& holder) = 0;

 private:
  static constexpr int kUnused = -1;

  struct Line {
    Handle<SceneObject> Group;
    int Index = kUnused;
    std::vector<CellHolder> Cells;
  };

  void OnLateUpdate() override { ShowVisibleLines(); }
  void Rebuild();
  void Measure();
  void ShowVisibleLines();
  Line& TakeUnusedLine();
  void FillLine(Line& line);
  void Retire(CellHolder& holder) const;
  int LineCount() const { return (count + perLine - 1) / perLine; }
  float Pitch() const { return std::max(1.0f, cell[Axis()] + spacing[Axis()]); }
  // From the start of the content to a line's leading edge.
  float LineStart(int index) const;

  Asset<Template> cellTemplate;
  float cellScale = 1;
  int columns = 0;  // Zero for as many as fit.
  Vec2 spacing{0};
  Padding padding;
  bool isCentred = false;
  Handle<SceneObject> whenEmpty;

  int count = 0;
  bool needsRefill = true;
  bool isFilling = false;
  Vec2 measuredView{-1};
  Vec2 cell{0};
  int perLine = 1;
  float lead = 0;
  std::vector<Line> lines;  // Those in use come first, in order.
};

}  // namespace Engine
