// The client of the maker's advert service, which hands out one house advert at a time and grants its reward.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/namespaces.h"
#include "engine/core/handle.h"
#include "engine/net/web_request.h"
#include "engine/time/routine.h"
#include "framework/json/json.h"

namespace Engine {
class Texture;
}

namespace GameClient {

enum class BrivoAdType { Install = 1, View = 2 };

// Always held by a BrivoAdPtr. Every `onDone` may be empty.
class BrivoAdInfo : public std::enable_shared_from_this<BrivoAdInfo> {
 public:
  // Throws JInvalidTypeException without "id" and "type".
  explicit BrivoAdInfo(const JObject& data);
  JObject ToJson() const;

  // A failure is shown as a tip and answers false.
  void GetReward(Bound<bool> onDone);

  // Both leave the advert without picture and QR code when the download fails or is no picture. The first decodes
  // the picture on another thread, and so holds no frame up.
  void LoadADTextureAysnc(Bound<> onDone);
  void LoadADTexture();

  int ID;
  BrivoAdType ADType;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded;
  std::shared_ptr<Texture> ADTexture;
  std::shared_ptr<Texture> QRCodeTexture;

 private:
  // A decoded picture, or why there is none.
  struct Picture {
    std::shared_ptr<Engine::Texture> Texture;
    std::string Fault;
  };
  static Picture ReadPicture(const WebRequest& download);
  static Routine DecodeThenApply(std::shared_ptr<BrivoAdInfo> self, std::shared_ptr<WebRequest> download,
                                 Bound<> onDone);

  bool NeedsPicture() const { return !ADTexture && !ImageUrl.empty(); }
  void SetPic(const WebRequest& download) { ApplyPicture(ReadPicture(download), download); }
  void ApplyPicture(Picture picture, const WebRequest& download);
  void MergeQRCode();

  std::filesystem::path texturePath;
};

using BrivoAdPtr = std::shared_ptr<BrivoAdInfo>;

class BrivoAds : public Tracked {
 public:
  // Posts the form, with the application's and the device's id added, to a path of the service.
  static void RequestAPI(WebFields form, std::string_view path,
                         Bound<bool /*ok*/, const JToken& /*data*/, const std::string& /*error*/> onDone);

  void Init() { GetAd(); }
  // A failure keeps the advert held before.
  void GetAd(Bound<bool /*ok*/, const BrivoAdPtr& /*info*/, const std::string& /*error*/> onDone = {});

  // False within the hours that the configuration's "AdHideTime" names.
  bool IsShow() const;

  BrivoAdPtr AdInfo;
};

}  // namespace GameClient
