/*
 * Gives a developer one button for each call to the login, purchase and advert services, and one
 * for the localization sample. The answers that it listens to end up in the log in one common
 * format. Who owns a callback decides how long it counts: those bound to the board end with it,
 * while those bound to the client still report after the board has closed.
 */
#include "screens/main/developer/main_board.h"

#include "client/client.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/util/outside_text.h"
#include "platform/account/login_module.h"
#include "platform/adverts/ads_module.h"
#include "platform/purchases/iap_module.h"

namespace UI {
namespace {

// The sample keys are numbered from 1 up to this, so raising it needs a new text for each added
// number.
constexpr int kSampleTexts = 6;

AdsModule& Ads() { return *Client::Ins()->Ads; }

// The answer comes from a service, so it passes through OutsideText first. It goes in as an
// argument and not as part of the format, so braces in it are not read as placeholders.
void Report(std::string_view service, std::string_view step, const std::string& answer) {
  Log::Info("======>>>>>> [{}] <<<<<<====== {} : {}", service, step, OutsideText(answer));
}

// Bound to the client, because an advert may finish after the board has gone. The callback keeps
// the bare pointer `step`, so pass a string literal or something else that lives as long. An empty
// answer logs nothing.
HostCallback ReportAd(const char* step) {
  return {*Client::Ins(), [step](const HostAnswer& answer) {
            if (answer) Report("Ad", step, answer->ToString());
          }};
}

// No value means that the order failed, which is logged in place of the goods.
void ReportOrder(const std::optional<JArray>& goods) {
  Report("Order", "Callback", goods ? goods->ToString() : "Order Failed");
}

}  // namespace

void MainBoard::Bind(Binder& bind) {
  bind.Field("nativeAd", nativeAd);
  bind.Field("floatAd", floatAd);
  bind.Action("OnLocalizationTestClick", &MainBoard::OnLocalizationTestClick);
  bind.Action("OnLogin", &MainBoard::OnLogin);
  bind.Action("OnOrder", &MainBoard::OnOrder);
  bind.Action("OnShowHouseAd", &MainBoard::OnShowHouseAd);
  bind.Action("OnShowBannerAd", &MainBoard::OnShowBannerAd);
  bind.Action("OnHideBannerAd", &MainBoard::OnHideBannerAd);
  bind.Action("OnShowInterAd", &MainBoard::OnShowInterAd);
  bind.Action("OnShowRewardAd", &MainBoard::OnShowRewardAd);
  bind.Action("OnShowNativeAd", &MainBoard::OnShowNativeAd);
  bind.Action("OnHideNativeAd", &MainBoard::OnHideNativeAd);
  bind.Action("OnShowFloatAd", &MainBoard::OnShowFloatAd);
  bind.Action("OnHideFloatAd", &MainBoard::OnHideFloatAd);
}

void MainBoard::OnLocalizationTestClick() { LocalizationBoard::Show(); }

void MainBoard::OnLogin() {
  Client::Ins()->Login->Login(false, {*this, [](const HostAnswer& answer) {
                                        if (!answer) return Report("Login", "Callback", "Login Failed");
                                        // The token is a credential and must stay out of the log.
                                        // It is removed from a copy, so the answer itself remains
                                        // whole.
                                        JObject shown = answer->Copy();
                                        shown.Remove("token");
                                        Report("Login", "Callback", shown.ToString());
                                      }});
}

void MainBoard::OnOrder() {
  // The product list is read inside the callback, once the update has answered. The first product
  // is then ordered as a sample, and an empty list orders nothing. The update is bound to the
  // board but the order to the client, so a purchase under way is still reported after the board
  // closes.
  Client::Ins()->IAP->UpdateProducts({*this, [] {
                                        const std::vector<ProductPtr> products = Client::Ins()->IAP->GetProductList();
                                        if (!products.empty())
                                          products.front()->Consumable({*Client::Ins(), ReportOrder}, false);
                                      }});
}

void MainBoard::OnShowHouseAd() {
  // Answers with a plain yes or no instead of a service's answer, so it does not use ReportAd, and
  // it is bound to the board.
  Ads().ShowBrivoAd({*this, [](bool granted) { Report("Ad", "Finish House", granted ? "Rewarded" : "Not Rewarded"); }});
}

// Both callbacks are empty, so a banner leaves no line of its own in the log.
void MainBoard::OnShowBannerAd() { Ads().ShowBanner("Banner", {}, {}); }
void MainBoard::OnHideBannerAd() { Ads().HideBanner(); }
void MainBoard::OnShowInterAd() { Ads().ShowInter("Inter", ReportAd("Start Inter"), ReportAd("Finish Inter")); }
// Nothing is granted here for watching; the start and the finish are just logged.
void MainBoard::OnShowRewardAd() { Ads().ShowVideo("Video", ReportAd("Start Video"), ReportAd("Finish Video")); }
// Native and float adverts take an object from the template and the main camera, which the other
// kinds do without.
void MainBoard::OnShowNativeAd() { Ads().ShowNative(nativeAd.Get(), Camera::Main(), "Native"); }
void MainBoard::OnHideNativeAd() { Ads().HideNative(); }
void MainBoard::OnShowFloatAd() { Ads().ShowFloat(floatAd.Get(), Camera::Main(), "Float"); }
void MainBoard::OnHideFloatAd() { Ads().HideFloat(); }

// Each is looked up, so that a missing one is logged; the last stays on the screen.
void LocalizationBoard::OnUIShow(const UIArgs& /*args*/) {
  for (int i = 1; i <= kSampleTexts; ++i) {
    dynamicText->SetText(LocalizedUtil::ToLocalized(fmt::format("UI_LOCALIZATIONBOARD_ONUISHOW_{}", i)));
  }
}

const ComponentType<MainBoard> kMainBoard("MainBoard");
const ComponentType<LocalizationBoard> kLocalizationBoard("LocalizationBoard");

}  // namespace UI
