// As UResources, for paths within the current language's folder.
#pragma once

#include "framework/resources/u_resources.h"

namespace VorqPlugin {

struct LResources : TypedLoads<LResources> {
  using TypedLoads::Load;
  using TypedLoads::LoadAsync;

  // These two try the language's folder, then the English one, then the bare path.
  static Asset<Resource> Load(std::string_view path, const ResourceType& type);
  static std::optional<std::filesystem::path> ReqFile(std::string_view name);

  // These go straight from the language's folder to the bare path.
  static void LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback);
  static std::shared_ptr<WebRequest> LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path, RequestCallback callback);
};

}  // namespace VorqPlugin
