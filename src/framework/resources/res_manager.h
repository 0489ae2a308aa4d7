// Knows the downloaded patch files, and serves their assets in place of the built-in ones. Use it through UResources.
//
// The asset "zh/UI/GameBoard" is replaced by the file "zh_!_UI_!_GameBoard": a bundle with an asset named GameBoard.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/resources/u_resources.h"

namespace VorqPlugin {

class ResManager : public Component {
 public:
  static ResManager* Ins();
  static std::filesystem::path DownloadDir();

  // Files written after this are not used until it is called again.
  void ReadDownloadDir();
  std::optional<std::filesystem::path> ReqFile(std::string_view name) const;

  // Once a file exists for a path, the built-in asset is not consulted, even if the file lacks the asset.
  Asset<Resource> Load(std::string_view path, const ResourceType& type);
  // A cached asset is handed over at once, anything else on the next frame.
  void LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback);

 private:
  void OnCreate() override;
  Routine LoadLater(std::string path, ResourceType type);
  Routine ForgetCachedObjects();

  // All by lower-case name, as resource paths ignore case.
  std::map<std::string, std::filesystem::path> downloadedFiles;
  std::map<std::string, Asset<Resource>> cachedObjects;
  std::map<std::string, std::vector<AssetCallback>> asyncLoadingQueue;
};

}  // namespace VorqPlugin
