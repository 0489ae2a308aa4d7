/*
 * Puts a screen over the running game and reports through a callback whether the player completed
 * it or cancelled. Sheet holds the common part: Open builds the screen from a template and stores
 * the callback, and End takes the screen down and gives the answer. The video ends as completed
 * once its time has run, while the payment ends on the reply to a post. The video that is playing
 * is kept in a per-run handle, which IsVideoSheetOpen reads.
 */
#include "host/sheets.h"

#include <cmath>

#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/localisation/localization.h"
#include "framework/localisation/localized_util.h"
#include "framework/update/http_manager.h"
#include "framework/util/outside_text.h"
#include "host/video_network.h"

namespace Host {
namespace {

using namespace VorqPlugin;

class Sheet : public Component {
 public:
  // The template at `path` must carry a component of type Kind, since Require looks for it on the
  // new object. The callback is set last, after the object has been built.
  template <class Kind>
  static Kind& Open(std::string_view path, std::function<void(bool)> onEnd) {
    SceneObject& object = Resources::Require<Template>(path)->Instantiate();
    Scenes::KeepAcrossLoads(object);
    Kind& sheet = object.Require<Kind>();
    sheet.onEnd = std::move(onEnd);
    return sheet;
  }

  void Bind(Binder& bind) override { bind.Action("Cancel", &Sheet::Cancel); }

 protected:
  // Ended runs before the callback, so a callback that asks IsVideoSheetOpen after a video already
  // hears no. The exchange empties onEnd before the call, so a second End gives no second answer.
  void End(bool completed) {
    Object().Destroy();
    Ended();
    if (onEnd) std::exchange(onEnd, nullptr)(completed);
  }

 private:
  virtual void Ended() {}
  void Cancel() { End(false); }

  std::function<void(bool)> onEnd;
};

class VideoSheet : public Sheet {
  static constexpr float kSeconds = VideoNetwork::VideoSeconds;

 public:
  // The one that plays, if any. It counts as ended from the moment it ends, not only once it is gone.
  static Handle<VideoSheet>& Playing() { return PerRun<Handle<VideoSheet>>(); }

 private:
  void Bind(Binder& bind) override {
    Sheet::Bind(bind);
    bind.Field("imgProgress", imgProgress);
    bind.Field("txtLeft", txtLeft);
  }

  void OnCreate() override {
    Playing() = Handle(this);
    ShowProgress();
  }

  void OnUpdate() override {
    // Counted in unscaled time, so that a change of the game's speed doesn't change the length of
    // the video.
    played += Time::UnscaledDelta();
    // Returns before ShowProgress, so the text doesn't count below zero. With 15 seconds to play,
    // 14.2 played leaves 0.8, which is shown as 1.
    if (played >= kSeconds) return End(true);
    ShowProgress();
  }

  void ShowProgress() {
    imgProgress->FillAmount = played / kSeconds;
    txtLeft->SetText(LocalizedUtil::T("HOST_VIDEO_LEFT", std::ceil(kSeconds - played)));
  }

  void Ended() override {
    // Clears the handle only if it still points here: a sheet opened later has put itself there
    // and must stay.
    if (Playing().Get() == this) Playing() = {};
  }

  Handle<Image> imgProgress;
  Handle<Text> txtLeft;
  float played = 0;
};

class PaymentSheet : public Sheet {
 public:
  void SetOrder(const JObject& order) {
    orderId = order["orderId"].OptString();
    // One flag picks both the price field and the text around it, so that an amount isn't shown in
    // the other currency.
    const bool inYuan = Localization::Language() == LanguageEnum::zh;
    txtName->SetText(OutsideText(order["name"].OptString()));
    const std::string price = ToText(order[inYuan ? "cnPrice" : "usPrice"].OptFloat());
    txtPrice->SetText(LocalizedUtil::T(inYuan ? "UI_SHOPITEM_PRICE_CNY" : "UI_SHOPITEM_PRICE_USD", price));
  }

 private:
  void Bind(Binder& bind) override {
    Sheet::Bind(bind);
    bind.Field("txtName", txtName);
    bind.Field("txtPrice", txtPrice);
    bind.Field("goButtons", goButtons);
    bind.Field("goPaying", goPaying);
    bind.Action("Pay", &PaymentSheet::Pay);
  }

  void Pay() {
    if (orderId.empty()) return End(true);  // An order of the offline catalogue: the game centre doesn't know of it.
    goButtons->SetActive(false);
    goPaying->SetActive(true);
    // An empty error means paid. Any other ends the sheet as not paid, so a new try needs a new
    // sheet.
    HttpManager::SimplePost(ServiceAddresses::Get().GameCentre + "/pay", {{"orderId", orderId}},
                            {*this, [this](const std::string& error, const WebRequest&) { End(error.empty()); }});
  }

  Handle<Text> txtName;
  Handle<Text> txtPrice;
  Handle<SceneObject> goButtons;
  Handle<SceneObject> goPaying;
  std::string orderId;
};

const ComponentType<VideoSheet> kVideoSheet("VideoSheet");
const ComponentType<PaymentSheet> kPaymentSheet("PaymentSheet");

}  // namespace

bool IsVideoSheetOpen() { return VideoSheet::Playing().Get() != nullptr; }

void ShowVideoSheet(std::function<void(bool)> onEnd) { Sheet::Open<VideoSheet>("Host/VideoSheet", std::move(onEnd)); }

void ShowPaymentSheet(const JObject& order, std::function<void(bool)> onEnd) {
  // SetOrder writes to the bound texts, so the fields must be bound by the time Open returns.
  Sheet::Open<PaymentSheet>("Host/PaymentSheet", std::move(onEnd)).SetOrder(order);
}

}  // namespace Host
