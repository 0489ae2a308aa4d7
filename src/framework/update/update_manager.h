// Asks the game centre for a newer package or for patches, and downloads the patches for ResManager to serve.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/update/patch_index.h"

namespace Engine {
class WebRequest;
}

namespace VorqPlugin {

enum class UpdateType { NoUpdate, MainPak, Patch };

class IUpdateListener {
 public:
  virtual ~IUpdateListener() = default;
  virtual void OnPassUpdate() {}
  virtual void OnFindMainUpdate(const std::string& /*info*/) {}
  virtual void OnFindPatchUpdate(const std::string& /*info*/, float /*size*/) {}
  virtual void OnPatchDownloadProgress(const std::string& /*patchName*/, float /*currentProgress*/,
                                       int /*currentPatch*/, int /*totalPatch*/) {}
  virtual void OnPatchDownloadFail(const std::string& /*error*/) {}
  virtual void OnPatchDownloadFinish() {}
  virtual void OnVerifyStart() {}
  virtual void OnVerifyFail() {}
  virtual void OnVerifySuccess() {}
  virtual void OnError(const std::string& /*error*/) {}
};

class UpdateManager : public Component {
 public:
  static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";

  static UpdateManager* Ins();

  // Switched off, the manager reads nothing and sends nothing. Switched on, it drops the patches of another version.
  void Init(int versionCode, bool enable);

  // The listener must also be a Tracked, such as a component; once it is gone it hears no more.
  template <std::derived_from<IUpdateListener> Listener>
  void CheckUpdate(const std::string& url, const JObject& customData, Listener* listener) {
    if (!isEnable) return;
    check = {url, customData, listener, listener};
    SendCheck();
  }

  // The listener's answers to what a check has found.
  void GoToMainUpdate();
  void GotoPatchUpdate();

  // -1 when switched off.
  int PatchVersionCode() const { return patchIndexLocal ? patchIndexLocal->PatchVersion : -1; }

 private:
  struct Check {
    std::string Url;
    JObject CustomData;
    IUpdateListener* Listener = nullptr;
    Handle<const Tracked> ListenerLife;
  };

  IUpdateListener& Hearer() const;
  void SendCheck();
  void OnReply(const std::string& error, const WebRequest& reply);
  bool Verify();
  void DownloadFrom(size_t place);
  void OnDownloaded(size_t place, const std::string& error, const WebRequest& reply);
  bool Store(const Patch& patch, std::string_view bytes);
  void FinishDownload();
  void FailDownload(const std::string& error);
  void WriteLocalIndex() const;

  bool isEnable = false;  // also off while a check or a download is under way
  int versionCode = 0;
  Check check;
  UpdateType updateType = UpdateType::NoUpdate;
  std::optional<MainPakIndex> mainPakIndexFromServer;
  std::optional<PatchIndex> patchIndexNew;
  std::optional<PatchIndex> patchIndexLocal;
  std::vector<Patch> downloads;
};

}  // namespace VorqPlugin
