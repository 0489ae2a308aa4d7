// One of three hints that a new player sees in turn. A tap moves on to the next; the last leaves by itself.
#include "client/client.h"
#include "client/player/player_module.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

constexpr int kLastHint = 3;
constexpr float kLastHintSeconds = 3;

class GuideItem : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("GuideIndex", GuideIndex);
    bind.Field("goItem", goItem);
    bind.Action("BtnClick", &GuideItem::BtnClick);
  }

 private:
  static inline const ClientEvent<> Advanced;

  void OnCreate() override {
    Advanced.Register(this, &GuideItem::Refresh);
    Refresh();
  }

  void Refresh() {
    const bool isDue = GuideIndex == Client::Ins()->Player->Guide() + 1;
    goItem->SetActive(isDue);
    if (isDue && GuideIndex == kLastHint) CallAfter(*this, kLastHintSeconds, [this] { BtnClick(); });
  }

  void BtnClick() {
    PlayerModule& player = *Client::Ins()->Player;
    if (player.Guide() == kLastHint) return;
    player.SetGuide(GuideIndex);
    Advanced.Trigger();
  }

  int GuideIndex = 1;
  Handle<SceneObject> goItem;
};

const ComponentType<GuideItem> kGuideItem("GuideItem");

}  // namespace
}  // namespace UI
