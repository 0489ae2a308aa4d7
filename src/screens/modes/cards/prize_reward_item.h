// One card of a draw: it flies to its place face down, turns on a tap, and flashes if its hero is a rare one.
#pragma once

#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace UI {

class HeroItem;

class PrizeRewardItem : public Component {
 public:
  void Bind(Binder& bind) override;

  void Init(const HeroPtr& hero);
  // By way of `path` to `place`, growing to `scale`.
  void MoveCard(const SceneObject& path, const SceneObject& place, float scale);
  // When all are turned in a row, only the rarest flash.
  void FlipItem(bool isTen);
  bool IsFlip() const { return isFlip; }

 private:
  void Reveal(bool isQuick);

  Handle<HeroItem> heroItem;
  Handle<Image> imgCard, frameBlue, framePurple, frameRed;
  Handle<Image> flash;  // The frame of this card's grade, if it has one.
  Handle<SceneObject> card, back, burst;
  Handle<Text> herosName;
  Handle<Button> button;
  bool isFlip = false;
};

}  // namespace UI
