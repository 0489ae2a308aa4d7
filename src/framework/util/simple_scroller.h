// The list view of every scrolling list. Cells are reused, so filling one must set everything that it shows.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/grid_list.h"
#include "framework/namespaces.h"

namespace VorqUI {

using SimpleViewHolder = CellHolder;

// The component on the root of a cell that shows an Item.
template <class Item>
class SimpleCellView : public Component {
 public:
  virtual void UpdateCell(const SimpleViewHolder& holder, const Item& item) = 0;
};

class SimpleScroller : public GridList {
 public:
  // Shows a copy of the list, in cells whose root has a SimpleCellView<Item>.
  template <class Item>
  void SetDatas(std::vector<Item> items) {
    const int itemCount = static_cast<int>(items.size());
    fill = [items = std::move(items)](const SimpleViewHolder& holder) {
      holder.Root->Require<SimpleCellView<Item>>().UpdateCell(holder, items.at(holder.ItemIndex));
    };
    SetCount(itemCount);
  }

  // Fills the visible cells again.
  void Refresh() { SetCount(Count()); }
  void ClearActive() { SetCount(0); }

 private:
  void FillCell(const CellHolder& holder) override { fill(holder); }

  std::function<void(const SimpleViewHolder&)> fill;
};

}  // namespace VorqUI
