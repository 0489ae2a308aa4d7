#include "platform/adverts/brivo_ads.h"

#include "client/client.h"
#include "client/tips/show_tip.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/resources/u_resources.h"
#include "framework/update/http_manager.h"
#include "framework/util/qr_generator.h"
#include "platform/adverts/ad_show_time.h"
#include "platform/native/native_module.h"

namespace GameClient {
namespace {

constexpr int kSuccess = 1;
constexpr const char* kEmptyAnswer = "返回值为空";

struct Answer {
  bool ok = false;
  JToken data;
  std::string error;
};

Answer ReadAnswer(const std::string& error, const WebRequest& response) {
  if (!error.empty()) {
    Log::Error("{}", error);
    return {.error = error};
  }
  const std::optional<JObject> body = JObject::OptParse(response.Text(), std::nullopt);
  if (!body) return {.error = kEmptyAnswer};
  try {
    if ((*body)["code"].AsInt() == kSuccess) return {.ok = true, .data = (*body)["data"]};
    return {.error = (*body)["msg"].AsString()};
  } catch (const JsonException& fault) {
    Log::Error("{}", fault.what());
    return {.error = fault.what()};
  }
}

}  // namespace

BrivoAdInfo::BrivoAdInfo(const JObject& data)
    : ID(data["id"].AsInt()),
      ADType(data["type"].AsEnum<BrivoAdType>()),
      ADUrl(data["url"].OptString()),
      ImageUrl(data["img"].OptString()),
      IsRewarded(data["rewarded"].OptBool()),
      texturePath(Runtime::Get().Options().DataDir / "ADImages" / std::to_string(ID)) {}

JObject BrivoAdInfo::ToJson() const {
  return {{"id", ID}, {"type", ADType}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void BrivoAdInfo::GetReward(std::function<void(bool)> onDone) {
  auto onAnswer = [self = shared_from_this(), onDone](bool ok, const JToken& data, const std::string& error) {
    const JToken reward = data.OptObject()["reward"];
    if (reward.IsValue()) {
      self->IsRewarded = true;
    } else {
      TipDisplay::Get().Show(ok ? kEmptyAnswer : error);
    }
    if (onDone) onDone(reward.OptBool());
  };
  BrivoAds::RequestAPI({{"adv_id", std::to_string(ID)}}, "/api/Adv/get_adv_reward", std::move(onAnswer));
}

void BrivoAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (NeedsPicture()) {
    UResources::LoadAssetAsync(texturePath, ImageUrl, [self = shared_from_this(), onDone](const auto& download) {
      self->SetPic(*download);
      if (onDone) onDone();
    });
  } else if (onDone) {
    onDone();
  }
}

void BrivoAdInfo::LoadADTexture() {
  if (NeedsPicture()) SetPic(*UResources::LoadAsset(texturePath, ImageUrl));
}

void BrivoAdInfo::SetPic(const WebRequest& download) {
  std::shared_ptr<Texture> picture = download.Error().empty() ? Texture::FromBytes(download.Text()) : nullptr;
  if (!picture) return Log::Warning("Download Texture Fail! Error:{}", download.Error());
  ADTexture = std::move(picture);
  MergeQRCode();
  UResources::SaveAsset(texturePath, ImageUrl, download);
}

void BrivoAdInfo::MergeQRCode() {
  if (!ADUrl.empty())
    Log::Contain("The advert's QR code", [this] { QRCodeTexture = QRGenerator::EncodeString(ADUrl); });
}

void BrivoAds::RequestAPI(WebFields form, std::string_view path,
                          std::function<void(bool, const JToken&, const std::string&)> onDone) {
  form.insert(form.begin(), {{"app_id", Client::Ins()->Config.BrivoAppID}, {"udid", NativeModule::GetDeviceID()}});
  HttpManager::SimplePost(ServiceAddresses::Get().Adverts + std::string(path), form,
                          [onDone = std::move(onDone)](const std::string& error, const WebRequest& response) {
                            const Answer answer = ReadAnswer(error, response);
                            onDone(answer.ok, answer.data, answer.error);
                          });
}

void BrivoAds::GetAd(std::function<void(bool, const BrivoAdPtr&, const std::string&)> onDone) {
  auto onAnswer = [this, onDone](bool ok, const JToken& data, std::string error) {
    try {
      if (ok) AdInfo = std::make_shared<BrivoAdInfo>(data.AsObject());
    } catch (const JsonException& fault) {
      ok = false;
      error = fault.what();
      Log::Error("{}", error);
    }
    if (onDone) onDone(ok, ok ? AdInfo : nullptr, error);
  };
  RequestAPI({}, "/api/Adv/get_adv", Guarded(*this, std::move(onAnswer)));
}

bool BrivoAds::IsShow() const {
  const std::shared_ptr<const JArray>& hideTime = Client::Ins()->Config.AdHideTime;
  return !hideTime || AdShowTime(*hideTime).IsShow();
}

}  // namespace GameClient
