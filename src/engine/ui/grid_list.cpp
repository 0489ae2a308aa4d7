/*
 * Shows a window onto a long list by moving a small pool of lines, each a group of cells, to
 * wherever the view has scrolled. Measure derives the cell size, cells per line and content
 * length; ShowVisibleLines then frees the lines that left the view and has FillLine fill those
 * that entered. A new count or view size sets off a Rebuild, which refills every visible line.
 * FillCell may itself change the list: `isFilling` blocks the nested pass, and `needsRefill` ends
 * the running one and brings a rebuild in a later pass.
 */
#include "engine/ui/grid_list.h"

#include <algorithm>

#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace Engine {

void GridList::Bind(Binder& bind) {
  BindDirection(bind);
  if (!bind.Field("cell", cellTemplate)) bind.Element().Fail("needs cell");
  // Only the size along the scroll direction is required; Measure works out a missing breadth.
  if (cellTemplate->Size()[Axis()] <= 0) bind.Element().Fail("needs a cell whose root has a size");
  bind.Field("cellScale", cellScale);
  bind.Field("columns", columns);
  bind.Field("spacing", spacing);
  bind.Field("padding", padding);
  bind.Field("centred", isCentred);
  bind.Optional("empty", whenEmpty);

  SceneObject& viewPort = SceneObject::Create("ViewPort", &Object());
  viewPort.FillParent();
  viewPort.SetSiblingIndex(0);
  content = SceneObject::Create("Content", &viewPort);
}

void GridList::OnEnable() {
  if (whenEmpty) whenEmpty->SetActive(count == 0);
}

void GridList::SetCount(int newCount) {
  count = newCount;
  needsRefill = true;
  if (whenEmpty) whenEmpty->SetActive(count == 0);
  if (IsRunning()) ShowVisibleLines();
}

void GridList::ScrollTo(int itemIndex) {
  UpdateLayoutOf(Object());
  Measure();
  SetOffset(LineStart(itemIndex / perLine) - lead);
  if (IsRunning()) ShowVisibleLines();
}

const CellHolder* GridList::VisibleCell(int place) const {
  const int line = place / perLine;
  if (place < 0 || line >= std::ssize(lines) || place % perLine >= std::ssize(lines[line].Cells)) return nullptr;
  const CellHolder& holder = lines[line].Cells[place % perLine];
  return holder.ItemIndex == kUnused ? nullptr : &holder;
}

float GridList::LineStart(int index) const { return lead + static_cast<float>(index) * Pitch(); }

void GridList::Measure() {
  const int along = Axis();
  const int across = 1 - along;
  const Vec2 view = Object().Size();
  const Vec2 room = view - padding.Total();
  // ScrollTo also measures, after which the view no longer differs from `measuredView`. The flag
  // keeps the change in mind until the next Rebuild.
  needsRefill |= std::exchange(measuredView, view) != view;

  cell = cellTemplate->Size() * Vec2(cellTemplate->Scale()) * cellScale;
  if (cell[across] > 0) {
    perLine = columns > 0 ? columns : CellsThatFit(room[across], cell[across], spacing[across]);
  } else {
    // Cells without a breadth of their own share that of the list.
    perLine = std::max(1, columns);
    // Room for 290 with 3 columns and a spacing of 10 gives 300 / 3 - 10 = 90 each.
    cell[across] = (room[across] + spacing[across]) / static_cast<float>(perLine) - spacing[across];
  }

  // There is no spacing after the last line: 3 lines at a pitch of 110 with a spacing of 10 take
  // 320. An empty list would come out negative, hence the floor at 0.
  const float length = std::max(0.0f, static_cast<float>(LineCount()) * Pitch() - spacing[along]);
  lead = (along == 0 ? padding.Low.x : padding.High.y) + (isCentred ? std::max(0.0f, room[along] - length) / 2 : 0);
  Vec2 size = view;
  size[along] = std::max(view[along], length + padding.Total()[along]);
  content->SetSize(size);
}

void GridList::Rebuild() {
  UpdateLayoutOf(Object());
  Measure();
  if (Offset() > MaxOffset()) SetOffset(MaxOffset());
  // Frees the lines without retiring their cells, so that FillLine can reuse them in place. Those
  // still unused at the end of ShowVisibleLines are retired there.
  for (Line& line : lines) line.Index = kUnused;
  needsRefill = false;
}

void GridList::ShowVisibleLines() {
  if (isFilling) return;  // A cell has changed the list, which is then rebuilt in the next frame.
  bool changed = needsRefill || measuredView != Object().Size();
  if (changed) Rebuild();

  const auto lineAt = [&](float distance) { return static_cast<int>(std::floor((distance - lead) / Pitch())); };
  const int first = std::max(0, lineAt(Offset()));
  const int end = std::min(LineCount(), lineAt(Offset() + measuredView[Axis()]) + 1);
  // Lines out of view are freed before any is filled, so that the loop below takes them instead of
  // creating more.
  for (Line& line : lines) {
    if (line.Index == kUnused || (line.Index >= first && line.Index < end)) continue;
    line.Index = kUnused;
    changed = true;
  }
  isFilling = true;
  for (int index = first; index < end && !needsRefill; ++index) {
    if (std::any_of(lines.begin(), lines.end(), [&](const Line& line) { return line.Index == index; })) continue;
    Line& line = TakeUnusedLine();
    line.Index = index;
    Log::Contain(Object().Name(), [&] { FillLine(line); });
    changed = true;
  }
  isFilling = false;
  if (!changed) return;

  // As unsigned, the index of an unused line is the largest.
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return static_cast<unsigned>(a.Index) < static_cast<unsigned>(b.Index);
  });
  for (Line& line : lines) {
    line.Group->MoveToFront();
    if (line.Index != kUnused) continue;
    line.Group->SetActive(false);
    for (CellHolder& holder : line.Cells) Retire(holder);
  }
  Arrange();
}

GridList::Line& GridList::TakeUnusedLine() {
  const auto unused = std::find_if(lines.begin(), lines.end(), [](const Line& line) { return line.Index == kUnused; });
  if (unused != lines.end()) return *unused;
  return lines.emplace_back(Line{.Group = SceneObject::Create(Object().Name() + "_CellGroupPrefab(Clone)", &*content)});
}

// Cells name themselves after their items, and a search by path must not find a hidden one.
void GridList::Retire(CellHolder& holder) const {
  if (std::exchange(holder.ItemIndex, kUnused) == kUnused) return;
  holder.Root->SetActive(false);
  holder.Root->SetName("Unused");
}

void GridList::FillLine(Line& line) {
  const int across = 1 - Axis();
  const int firstItem = line.Index * perLine;
  const int used = std::min(perLine, count - firstItem);
  Vec2 size = cell;
  // A centred list measures only the cells in use, so a short last line is centred too: 2 cells of
  // 90 with a spacing of 10 make 190.
  size[across] = static_cast<float>(isCentred ? used : perLine) * (cell[across] + spacing[across]) - spacing[across];
  const Rect whole = content->LocalRect();
  Vec2 corner = padding.Inside(whole).Center() - size * 0.5f;
  // Y points up, so a vertical list counts its lines down from the top edge.
  corner[Axis()] = Axis() == 0 ? whole.min.x + LineStart(line.Index) : whole.Max().y - LineStart(line.Index) - size.y;
  line.Group->SetSize(size);
  PlaceAt(*line.Group, corner);
  line.Group->SetActive(true);

  while (std::ssize(line.Cells) < used) {
    SceneObject& root = cellTemplate->InstantiateInactive(&*line.Group);
    root.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    root.SetLocalScale(cellTemplate->Scale() * cellScale);
    line.Cells.push_back({root});
  }
  for (size_t place = used; place < line.Cells.size(); ++place) Retire(line.Cells[place]);
  // Stops as soon as FillCell has changed the list, since the remaining indices may no longer
  // exist.
  for (int place = 0; place < used && !needsRefill; ++place) {
    CellHolder& holder = line.Cells[place];
    if (holder.ItemIndex == kUnused) holder.Root->SetName(cellTemplate->Name() + "(Clone)");
    holder.ItemIndex = firstItem + place;
    // The root is scaled, so its size is divided by that scale: a cell of 90 at a scale of 0.5
    // needs a size of 180.
    holder.Root->SetSize(cell / (Vec2(cellTemplate->Scale()) * cellScale));
    const float step = static_cast<float>(place) * (cell[across] + spacing[across]);
    PlaceAt(*holder.Root, Vec2{-size.x / 2, size.y / 2 - cell.y} + (across == 0 ? Vec2{step, 0} : Vec2{0, -step}));
    holder.Root->SetActive(true);
    FillCell(holder);
  }
}

}  // namespace Engine
