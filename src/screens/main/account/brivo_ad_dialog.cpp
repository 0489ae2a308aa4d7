/*
 * Shows the current house advert and lets the player claim its reward. Show opens the dialog only
 * if the adverts module has an advert; OnUIShowArgs takes that advert, starts loading its pictures
 * and holds the back button for a few seconds. A granted claim closes the dialog, and closing it
 * ends the advert in the module.
 */
#include "screens/main/account/brivo_ad_dialog.h"

#include "client/client.h"
#include "platform/adverts/ads_module.h"

namespace UI {
namespace {

constexpr float kSecondsBeforeClose = 3;

// A picture that did not load is hidden rather than shown blank.
void ShowIfAny(RawImage& image, const std::shared_ptr<Texture>& texture) {
  image.Object().SetActive(texture != nullptr);
  if (texture) image.SetTexture(texture);
}

}  // namespace

void BrivoAdDialog::Show(OnReward onReward) {
  if (Client::Ins()->Ads->BrivoAdInfo()) ShowModal<BrivoAdDialog>(std::move(onReward));
}

void BrivoAdDialog::Bind(Binder& bind) {
  bind.Field("img", img);
  bind.Field("QRCode", QRCode);
  bind.Field("btnBack", btnBack);
  bind.Field("goInstall", goInstall);
  bind.Field("goView", goView);
  bind.Action("GetReward", &BrivoAdDialog::GetReward);
}

void BrivoAdDialog::OnUIShowArgs(OnReward handler) {
  onReward = std::move(handler);
  // Set before the loading starts, because ShowPictures reads the textures from it.
  info = Client::Ins()->Ads->BrivoAdInfo();
  info->LoadADTextureAysnc(Bound<>(*this, &BrivoAdDialog::ShowPictures));
  goInstall->SetActive(info->ADType == BrivoAdType::Install);
  goView->SetActive(info->ADType == BrivoAdType::View);
  btnBack->SetActive(false);
  CallAfter(*this, kSecondsBeforeClose, [this] { ShowBackBtn(); });
}

void BrivoAdDialog::OnUIClose() { Client::Ins()->Ads->CloseBrivoAd(); }

void BrivoAdDialog::ShowPictures() {
  ShowIfAny(*img, info->ADTexture);
  ShowIfAny(*QRCode, info->QRCodeTexture);
}

void BrivoAdDialog::GetReward() {
  if (info->IsRewarded) return ShowTip("UI_BRIVOADDIALOG_GETREWARD");
  // The exchange tests and sets the flag in one step; the answer clears it, so a refused claim can
  // be tried again.
  if (std::exchange(isClaiming, true)) return;
  const Bound<bool> answered(*this, [this](bool granted) {
    isClaiming = false;
    if (granted) Close();
  });
  // The answer is the advert module's, so that a reward granted after the dialog closed still reaches the caller.
  info->GetReward({*Client::Ins()->Ads, [answered, onAnswer = onReward](bool granted) {
                     // The handler is a copy, so it can still be called after the line above has
                     // closed the dialog, and the dialog keeps its own for another try.
                     answered(granted);
                     onAnswer(granted);
                   }});
}

const ComponentType<BrivoAdDialog> kBrivoAdDialog("BrivoAdDialog");

}  // namespace UI
