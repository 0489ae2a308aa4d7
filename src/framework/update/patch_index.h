// A list of patch files: the one that the service offers, or the record of those already downloaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json.h"

namespace VorqPlugin {

struct Patch {
  std::string Name;  // of its file in the download directory
  int Version = 0;
  float Size = 0;
  std::string MD5;

  bool NeedDelete() const { return MD5.empty(); }
};

struct PatchIndex {
  PatchIndex() = default;
  // Reads a reply or the local file; `versionCode` stands in for a missing "Version".
  PatchIndex(const JObject& json, int versionCode);

  JObject ToJson() const;
  float TotalPatchSize() const;
  // The entries of this index that `local` lacks or holds in an older version, and every deletion.
  std::vector<Patch> NewerThan(const PatchIndex& local) const;
  void Record(const Patch& patch);

  int Version = -1;  // of the main package
  int PatchVersion = 0;
  std::string PatchBaseURL;  // {0} is a file's name and {1} its version
  std::string PatchInfo = "默认补丁包更新公告";
  std::vector<Patch> Patches;
};

struct MainPakIndex {
  int Version = 0;
  std::string URL;
  std::string Info = "默认整包更新公告";
};

}  // namespace VorqPlugin
