#include "framework/update/update_manager.h"

#include "engine/core/log.h"
#include "engine/net/url_opener.h"
#include "engine/storage/files.h"
#include "framework/resources/res_manager.h"
#include "framework/save_store/ciphers.h"
#include "framework/update/http_manager.h"
#include "framework/util/auto_service.h"
#include "framework/util/format.h"
#include "framework/util/outside_text.h"

namespace VorqPlugin {
namespace {

// A patch replaces one of the game's files, of which it ships a few hundred.
constexpr int kMaxPatches = 1000;

}  // namespace

namespace fs = std::filesystem;
namespace {

fs::path IndexFile() { return ResManager::DownloadDir() / UpdateManager::INDEX_FILE_NAME; }

std::optional<PatchIndex> ReadLocalIndex(int versionCode) {
  const std::optional<std::string> text = ReadFile(IndexFile());
  if (!text) return std::nullopt;
  try {
    return PatchIndex(JObject::Parse(DESUtil::DefaultDecrypt(*text)).value(), versionCode);
  } catch (const std::exception& error) {
    Log::Warning("{} is unreadable ({}) and counts as none", IndexFile().string(), error.what());
    return std::nullopt;
  }
}

// The service must not reach beyond the download directory, nor touch the index and the other dot files in it.
bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && !name.starts_with('.') && name.find("..") == name.npos &&
         name.find_first_of("/\\\0"sv) == name.npos;
}

bool IsIntact(const Patch& patch) {
  const std::optional<fs::path> file = UResources::ReqFile(patch.Name);
  return patch.NeedDelete() ? !file : file && MD5Util::EqualIgnoreCase(MD5Util::GetMD5ForFile(*file), patch.MD5);
}

}  // namespace

UpdateManager* UpdateManager::Ins() { return AutoService<UpdateManager>("UpdateManager(AUTO)"); }

void UpdateManager::Init(int newVersionCode, bool enable) {
  isEnable = enable;
  if (!enable) return;
  versionCode = newVersionCode;
  patchIndexLocal = ReadLocalIndex(versionCode);
  if (patchIndexLocal && patchIndexLocal->Version == versionCode) return;
  if (patchIndexLocal) {
    Log::Contain("Dropping outdated patches", [] { fs::remove_all(ResManager::DownloadDir()); });
    ResManager::Ins()->ReadDownloadDir();
  }
  patchIndexLocal.emplace().Version = versionCode;
}

IUpdateListener& UpdateManager::Hearer() const {
  static IUpdateListener nobody;
  return check.ListenerLife ? *check.Listener : nobody;
}

void UpdateManager::SendCheck() {
  isEnable = false;
  JObject request{{"version", versionCode}, {"patchVersion", patchIndexLocal->PatchVersion}};
  HttpManager::Post(check.Url, {{"P", request.Merge(check.CustomData).ToString()}}, {*this, &UpdateManager::OnReply},
                    {}, HttpManager::kNoTimeOut);
}

void UpdateManager::OnReply(const std::string& error, const WebRequest& reply) {
  isEnable = true;
  if (!error.empty()) return Hearer().OnError(error);
  const JReply read = JReply::Read(reply.Text());
  if (!read.Fault.empty()) {
    Log::Error("The update check refused its reply, which is {}", read.Fault);
    return Hearer().OnError(read.Fault);
  }
  const std::optional<JObject>& envelope = read.Object;
  if (!envelope) return Hearer().OnError("Response format error!");
  if (const std::optional<std::string> refusal = (*envelope)["E"].GetString()) {
    return Hearer().OnError(OutsideText(*refusal));
  }

  const JObject payload = (*envelope)["P"].OptObject();
  if (const int patches = payload["Patches"].OptObject().Count(); patches > kMaxPatches) {
    const std::string refusal = fmt::format("{} patches are more than {}", patches, kMaxPatches);
    Log::Error("The update check refused its reply, since its {}", refusal);
    return Hearer().OnError(refusal);
  }
  updateType = static_cast<UpdateType>(payload["Type"].OptInteger(static_cast<int>(UpdateType::NoUpdate)));
  switch (updateType) {
    case UpdateType::Patch:
      patchIndexNew.emplace(payload, versionCode);
      return Hearer().OnFindPatchUpdate(patchIndexNew->PatchInfo, patchIndexNew->TotalPatchSize());
    case UpdateType::MainPak:
      mainPakIndexFromServer = {payload["Version"].OptInteger(versionCode), payload["URL"].OptString(),
                                payload["Info"].OptString()};
      return Hearer().OnFindMainUpdate(mainPakIndexFromServer->Info);
    case UpdateType::NoUpdate:
      patchIndexNew.emplace(payload, versionCode);
      Hearer().OnVerifyStart();
      if (!Verify()) return Hearer().OnVerifyFail();
      Hearer().OnVerifySuccess();
      return Hearer().OnPassUpdate();
  }
}

bool UpdateManager::Verify() {
  std::vector<Patch> failing = patchIndexLocal->Patches;
  std::erase_if(failing, IsIntact);
  if (failing.empty()) return true;
  patchIndexNew->Patches = std::move(failing);
  Hearer().OnFindPatchUpdate(patchIndexNew->PatchInfo, patchIndexNew->TotalPatchSize());
  return false;
}

void UpdateManager::GoToMainUpdate() {
  if (isEnable && mainPakIndexFromServer) OpenUrl(mainPakIndexFromServer->URL);
}

void UpdateManager::GotoPatchUpdate() {
  if (!isEnable || !patchIndexNew || !patchIndexLocal) return;
  isEnable = false;
  downloads = updateType == UpdateType::NoUpdate ? patchIndexNew->Patches : patchIndexNew->NewerThan(*patchIndexLocal);
  for (const Patch& patch : downloads) {
    if (!IsPlainFileName(patch.Name)) return FailDownload(fmt::format("The patch name \"{}\" is refused", patch.Name));
  }
  DownloadFrom(0);
}

void UpdateManager::DownloadFrom(size_t place) {
  for (; place < downloads.size(); ++place) {
    const Patch& patch = downloads[place];
    const auto report = [this, name = patch.Name, counter = static_cast<int>(place + 1),
                         total = static_cast<int>(downloads.size())](float progress) {
      Hearer().OnPatchDownloadProgress(name, progress, counter, total);
    };
    if (!patch.NeedDelete()) {
      return HttpManager::Get(Format(patchIndexNew->PatchBaseURL, patch.Name, patch.Version),
                              {*this, std::bind_front(&UpdateManager::OnDownloaded, this, place)}, {*this, report},
                              HttpManager::kNoTimeOut);
    }
    if (!Store(patch, "")) return;
    report(1);
  }
  FinishDownload();
}

void UpdateManager::OnDownloaded(size_t place, const std::string& error, const WebRequest& reply) {
  const Patch& patch = downloads.at(place);
  if (!error.empty()) return FailDownload(error);
  if (!MD5Util::EqualIgnoreCase(MD5Util::GetMD5(reply.Text()), patch.MD5)) {
    return FailDownload(fmt::format("The patch \"{}\" does not match its MD5", patch.Name));
  }
  if (Store(patch, reply.Text())) DownloadFrom(place + 1);
}

// Writes or deletes the patch's file and records that. A failure ends the download.
bool UpdateManager::Store(const Patch& patch, std::string_view bytes) {
  try {
    const fs::path file = ResManager::DownloadDir() / patch.Name;
    if (patch.NeedDelete()) {
      fs::remove(file);
    } else {
      WriteFileAtomically(file, bytes);
    }
    patchIndexLocal->Record(patch);
    WriteLocalIndex();
    return true;
  } catch (const std::runtime_error& error) {
    FailDownload(error.what());
    return false;
  }
}

void UpdateManager::FinishDownload() {
  patchIndexLocal->PatchVersion = patchIndexNew->PatchVersion;
  try {
    WriteLocalIndex();
  } catch (const StorageError& error) {
    return FailDownload(error.what());
  }
  ResManager::Ins()->ReadDownloadDir();
  Hearer().OnPatchDownloadFinish();
  SendCheck();
}

void UpdateManager::FailDownload(const std::string& error) {
  isEnable = true;
  Hearer().OnPatchDownloadFail(error);
}

void UpdateManager::WriteLocalIndex() const {
  WriteFileAtomically(IndexFile(), DESUtil::DefaultEncrypt(patchIndexLocal->ToJson().ToString()));
}

}  // namespace VorqPlugin
