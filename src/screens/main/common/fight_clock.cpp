// The whole seconds that the running battle has left, on the boards of the arena and the challenges.
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

class FightClock : public Component {
 public:
  void Bind(Binder& bind) override { bind.Field("txtTime", txtTime); }

 private:
  void OnLateUpdate() override {
    const GameInfoBase* battle = GameManager::GameInfo();
    if (battle) txtTime->SetText(LocalizedUtil::T("UI_PVEFIGHTBOARD", static_cast<int>(battle->LimitTime)));
  }

  Handle<Text> txtTime;
};

const ComponentType<FightClock> kFightClock("FightClock");

}  // namespace
}  // namespace UI
