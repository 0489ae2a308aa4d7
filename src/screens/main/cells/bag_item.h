// The icon of a bag entry: a stack of items or a piece. Rewards and shop goods are shown with it too.
#pragma once

#include "client/fwd.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"

namespace GameClient {
struct ItemAmount;
}

namespace UI {

class BagItem : public SimpleCellView<BagItemPtr>, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const BagItemPtr& entry) override { SetData(entry); }

  void SetData(BagItemPtr entry);
  // Items that are not in the bag.
  void SetData(const ItemAmount& items);
  void Refresh();

  bool TakesTaps() const override { return CanClick; }
  void OnPointerClick() override;

  BagItemPtr ItemInfo;
  bool CanClick = true;  // A tap opens the dialog that uses or sells the entry.

 private:
  void ShowPiece(const EquipInfo& piece);
  void ShowStack(const BagItemInfo& stack);

  Handle<Image> imgFrame, imgIcon, imgProgress;
  Handle<Text> txtTip, txtCount, txtSoulStoneProgress;
  Handle<SceneObject> goSlider;
};

}  // namespace UI
