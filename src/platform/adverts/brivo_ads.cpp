#include "platform/adverts/brivo_ads.h"

#include <chrono>
#include <future>

#include "client/client.h"
#include "client/tips/show_tip.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "framework/game_centre/service_addresses.h"
#include "framework/resources/u_resources.h"
#include "framework/update/http_manager.h"
#include "framework/util/outside_text.h"
#include "framework/util/qr_generator.h"
#include "platform/adverts/ad_show_time.h"
#include "platform/native/native_module.h"

namespace GameClient {
namespace {

constexpr int kSuccess = 1;
constexpr std::string_view kEmptyAnswer = "GAMECLIENT_BRIVOADS_REQUESTAPI";
constexpr std::string_view kOffline = "No advert service is set";
// The dialog shows the picture in a frame of 810 x 540, which this leaves room for on a sharp screen. A larger picture
// is refused before it is decoded.
constexpr int kMaxPictureSide = 2048;
constexpr int64_t kMaxPicturePixels = int64_t{kMaxPictureSide} * kMaxPictureSide * 2 / 3;

struct Answer {
  bool ok = false;
  JToken data;
  std::string error;
};

// Why the bytes make no picture for the dialog, or nothing when they do.
std::optional<std::string> PictureFault(const WebRequest& download) {
  if (!download.Error().empty()) return download.Error();
  const auto size = Bitmap::MeasureHeader(download.Text());
  if (!size) return "not a PNG or JPEG picture";
  const auto [width, height] = *size;
  if (width > kMaxPictureSide || height > kMaxPictureSide || int64_t{width} * height > kMaxPicturePixels) {
    return fmt::format("a picture of {} x {} is larger than {} on a side or {} pixels", width, height, kMaxPictureSide,
                       kMaxPicturePixels);
  }
  return std::nullopt;
}

Answer ReadAnswer(const std::string& error, const WebRequest& response) {
  if (!error.empty()) {
    Log::Error("{}", error);
    return {.error = error};
  }
  const JReply read = JReply::Read(response.Text());
  if (!read.Fault.empty()) {
    Log::Error("Refused the advert service's reply, which is {}", read.Fault);
    return {.error = read.Fault};
  }
  const std::optional<JObject>& body = read.Object;
  if (!body) return {.error = LocalizedUtil::T(kEmptyAnswer)};
  try {
    // Only a whole 1 is success: a code of 0.9 or 1.5 is no answer the service gives.
    if ((*body)["code"].AsDouble() == kSuccess) return {.ok = true, .data = (*body)["data"]};
    return {.error = OutsideText((*body)["msg"].AsString())};
  } catch (const JsonException& fault) {
    Log::Error("{}", fault.what());
    return {.error = fault.what()};
  }
}

}  // namespace

BrivoAdInfo::BrivoAdInfo(const JObject& data)
    : ID(data["id"].AsInteger()),
      ADType(static_cast<BrivoAdType>(data["type"].AsInteger())),
      ADUrl(data["url"].OptString()),
      ImageUrl(data["img"].OptString()),
      IsRewarded(data["rewarded"].OptBool()),
      texturePath(Runtime::Get().Options().DataDir / "ADImages" / std::to_string(ID)) {}

JObject BrivoAdInfo::ToJson() const {
  return {{"id", ID}, {"type", ADType}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void BrivoAdInfo::GetReward(Bound<bool> onDone) {
  auto onAnswer = [self = shared_from_this(), onDone](bool ok, const JToken& data, const std::string& error) {
    // Any success spends the reward, whatever it says of it.
    if (ok) {
      self->IsRewarded = true;
    } else {
      TipDisplay::Get().Show(error);
    }
    onDone(ok && data.OptObject()["reward"].OptBool());
  };
  // The client owns the answer, so that a reward spent at the service is marked whatever became of the asker.
  BrivoAds::RequestAPI({{"adv_id", std::to_string(ID)}}, "/api/Adv/get_adv_reward",
                       {*Client::Ins(), std::move(onAnswer)});
}

// Waits for the decoding, which runs to its end even when the advert goes: it is bounded in size and work.
Routine BrivoAdInfo::DecodeThenApply(BrivoAdPtr self, std::shared_ptr<WebRequest> download, Bound<> onDone) {
  std::future<Picture> decoding = std::async(std::launch::async, [download] { return ReadPicture(*download); });
  co_await Until([&decoding] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  self->ApplyPicture(decoding.get(), *download);
  if (onDone) onDone();
}

void BrivoAdInfo::LoadADTextureAysnc(Bound<> onDone) {
  if (NeedsPicture()) {
    UResources::LoadAssetAsync(texturePath, ImageUrl, [self = shared_from_this(), onDone](const auto& download) {
      StartFreeRoutine(DecodeThenApply(self, download, onDone));
    });
  } else {
    onDone();
  }
}

void BrivoAdInfo::LoadADTexture() {
  if (NeedsPicture()) SetPic(*UResources::LoadAsset(texturePath, ImageUrl));
}

BrivoAdInfo::Picture BrivoAdInfo::ReadPicture(const WebRequest& download) {
  if (std::optional<std::string> fault = PictureFault(download)) return {.Fault = *std::move(fault)};
  std::string fault;
  std::optional<Bitmap> bitmap = Bitmap::Decode(download.Text(), &fault);
  if (!bitmap) return {.Fault = fault};
  return {.Texture = std::make_shared<Texture>(*std::move(bitmap))};
}

void BrivoAdInfo::ApplyPicture(Picture picture, const WebRequest& download) {
  if (!picture.Texture) return Log::Warning("Download Texture Fail! Error:{}", picture.Fault);
  ADTexture = std::move(picture.Texture);
  MergeQRCode();
  UResources::SaveAsset(texturePath, ImageUrl, download);
}

void BrivoAdInfo::MergeQRCode() {
  if (!ADUrl.empty())
    Log::Contain("The advert's QR code", [this] { QRCodeTexture = QRGenerator::EncodeString(ADUrl); });
}

void BrivoAds::RequestAPI(WebFields form, std::string_view path,
                          Bound<bool, const JToken&, const std::string&> onDone) {
  const std::string& root = ServiceAddresses::Get().Adverts;
  if (root.empty()) {
    // Offline, which is no fault: nothing is sent, and the answer comes on a later frame as ever.
    return HttpManager::Watch(WebRequest::Failed(std::string(kOffline)),
                              onDone.WithOwner<const std::string&, const WebRequest&>(
                                  [onDone](const std::string& error, const WebRequest&) { onDone(false, {}, error); }),
                              {}, HttpManager::kNoTimeOut);
  }
  form.insert(form.begin(), {{"app_id", Client::Ins()->Config.BrivoAppID}, {"udid", NativeModule::GetDeviceID()}});
  HttpManager::SimplePost(root + std::string(path), form,
                          onDone.WithOwner<const std::string&, const WebRequest&>(
                              [onDone](const std::string& error, const WebRequest& response) {
                                const Answer answer = ReadAnswer(error, response);
                                onDone(answer.ok, answer.data, answer.error);
                              }));
}

void BrivoAds::GetAd(Bound<bool, const BrivoAdPtr&, const std::string&> onDone) {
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
  RequestAPI({}, "/api/Adv/get_adv", {*this, std::move(onAnswer)});
}

bool BrivoAds::IsShow() const {
  const std::shared_ptr<const JArray>& hideTime = Client::Ins()->Config.AdHideTime;
  return !hideTime || AdShowTime(*hideTime).IsShow();
}

}  // namespace GameClient
