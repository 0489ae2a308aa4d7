#include "framework/update/patch_index.h"

#include <algorithm>

namespace VorqPlugin {

PatchIndex::PatchIndex(const JObject& json, int versionCode)
    : Version(json["Version"].OptInteger(versionCode)),
      PatchVersion(json["PatchVersion"].OptInteger(0)),
      PatchBaseURL(json["URL"].OptString()),
      PatchInfo(json["Info"].OptString()) {
  for (const JToken& entry : json["Patches"].OptObject()) {
    Patches.push_back(
        {entry.Name(), entry.Get("Version").OptInteger(0), entry.Get("Size").OptFloat(), entry.Get("MD5").OptString()});
  }
}

JObject PatchIndex::ToJson() const {
  JObject patches;
  for (const Patch& patch : Patches) {
    patches.Set(patch.Name, JObject{{"Version", patch.Version}, {"Size", patch.Size}, {"MD5", patch.MD5}});
  }
  return {{"Version", Version}, {"PatchVersion", PatchVersion}, {"PatchBaseURL", PatchBaseURL}, {"Patches", patches}};
}

float PatchIndex::TotalPatchSize() const {
  float total = 0;
  for (const Patch& patch : Patches) total += patch.NeedDelete() ? 0 : patch.Size;
  return total;
}

std::vector<Patch> PatchIndex::NewerThan(const PatchIndex& local) const {
  std::vector<Patch> newer;
  for (const Patch& patch : Patches) {
    const auto held = std::ranges::find(local.Patches, patch.Name, &Patch::Name);
    if (held == local.Patches.end() || patch.NeedDelete() || held->Version < patch.Version) newer.push_back(patch);
  }
  return newer;
}

void PatchIndex::Record(const Patch& patch) {
  const auto held = std::ranges::find(Patches, patch.Name, &Patch::Name);
  if (held == Patches.end()) {
    Patches.push_back(patch);
  } else {
    *held = patch;
  }
}

}  // namespace VorqPlugin
