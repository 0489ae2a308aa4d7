// The list view of every scrolling list. Cells are reused, so filling one must set everything that it shows.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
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
  // Shows the caller's own list, in cells whose root has a SimpleCellView<Item>. The list is not copied: it must
  // outlive its showing, a change made to it in place shows at the next Refresh, and ClearActive empties it.
  template <class Item>
  void SetDatas(std::vector<Item>& items) {
    Show(items, nullptr);
  }
  // Shows a list that nobody else holds.
  template <class Item>
  void SetDatas(std::vector<Item>&& items) {
    auto owned = std::make_shared<std::vector<Item>>(std::move(items));
    Show(*owned, owned);
  }

  // The list shown, which is the caller's own.
  template <class Item>
  std::vector<Item>& Data() const {
    if (!shown || *shownType != typeid(std::vector<Item>))
      throw std::logic_error("the list shows another kind of item");
    return *static_cast<std::vector<Item>*>(shown);
  }

  // Fills the visible cells again from the list as it is now.
  void Refresh() { SetCount(shown ? countOf() : 0); }
  // Empties the list shown, and the view with it.
  void ClearActive() {
    if (shown) clear();
    SetCount(0);
  }

 private:
  template <class Item>
  void Show(std::vector<Item>& items, std::shared_ptr<void> keep) {
    kept = std::move(keep);
    shown = &items;
    shownType = &typeid(std::vector<Item>);
    fill = [&items](const SimpleViewHolder& holder) {
      // A list that shrank in place keeps its last cells until the next Refresh.
      if (holder.ItemIndex >= std::ssize(items)) return;
      holder.Root->Require<SimpleCellView<Item>>().UpdateCell(holder, items[holder.ItemIndex]);
    };
    countOf = [&items] { return static_cast<int>(items.size()); };
    clear = [&items] { items.clear(); };
    SetCount(countOf());
  }

  void FillCell(const CellHolder& holder) override {
    if (fill) fill(holder);
  }

  std::shared_ptr<void> kept;
  void* shown = nullptr;
  const std::type_info* shownType = nullptr;
  std::function<void(const SimpleViewHolder&)> fill;
  std::function<int()> countOf;
  std::function<void()> clear;
};

}  // namespace VorqUI
