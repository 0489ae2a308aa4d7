// The build's settings, and the feature switches that the host, the back end and a partner channel may override.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/namespaces.h"
#include "engine/core/handle.h"
#include "framework/json/json_fwd.h"

namespace GameClient {

class ClientConfig : public Tracked {
 public:
  ClientConfig();
  ~ClientConfig() override;

  // Takes the base values from the enciphered resource "ClientConfig"; one that can't be read counts as empty.
  void Load();
  void Set(const JObject& data);
  JObject ToJson() const;

  // The partner's value, else the back end's, else the host's.
  JToken operator[](std::string_view key) const;

  // Each merges `config` into its layer, reads the switches again and calls OnChange.
  void UpdateNativeConfig(const std::optional<JObject>& config);
  void UpdateServerConfig(const std::optional<JObject>& config);
  void UpdateThirdConfig(const std::optional<JObject>& config);

  // Base values.
  std::string Version;
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;
  std::string VorqGameAppID;

  // Layered values.
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::string CheckUpdateURL;
  std::string FeedbackURL;
  std::string ShareURL;
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseBrivo = false;
  std::string BrivoAppID;
  bool IsTavelo = false;
  bool IsConnectSNS = false;
  std::shared_ptr<const JArray> AdHideTime;  // null when there is none

  std::function<void()> OnChange;

 private:
  void UpdateLayer(JObject& layer, const std::optional<JObject>& config);
  void Update();

  // The three override layers, kept out of this header so that few sources see the document model.
  struct Layers;
  std::unique_ptr<Layers> layers;
};

}  // namespace GameClient
