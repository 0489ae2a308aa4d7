// The icon of a piece of equipment.
#pragma once

#include "client/fwd.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/screen.h"

namespace UI {

class EquipItem : public SimpleCellView<EquipPtr>, public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder&, const EquipPtr& piece) override { SetData(piece); }

  void SetData(EquipPtr piece);
  void RefreshData();

  bool TakesTaps() const override { return CanClick; }
  void OnPointerClick() override;

  bool CanClick = false;  // A tap opens the piece's dialog.

 private:
  EquipPtr info;
  Handle<Image> imgGrade, imgIcon;
  Handle<Text> txtLevel;
};

}  // namespace UI
