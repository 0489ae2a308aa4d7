// Assets by resource path, where a downloaded patch takes the place of the built-in asset.
//
//   Asset<Template> dialog = UResources::Load<Template>("UI/TaskDialog");
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/net/web_request.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

using AssetCallback = std::function<void(Asset<Resource>)>;
using RequestCallback = std::function<void(std::shared_ptr<WebRequest>)>;

// The typed forms of a loader's Load and LoadAsync.
template <class Loader>
struct TypedLoads {
  // Null when there is no such asset, or it is of another type.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<const T>(Loader::Load(path, ResourceType::Of<T>()));
  }

  // Throws an error that names the path instead.
  template <class T>
  static Asset<T> Require(std::string_view path) {
    Asset<T> asset = Load<T>(path);
    if (!asset) Resources::ThrowMissing(path, typeid(T));
    return asset;
  }

  template <class T>
  static void LoadAsync(std::string_view path, std::function<void(Asset<T>)> callback) {
    Loader::LoadAsync(path, ResourceType::Of<T>(),
                      [callback](Asset<Resource> asset) { callback(std::dynamic_pointer_cast<const T>(asset)); });
  }
};

struct UResources : TypedLoads<UResources> {
  using TypedLoads::Load;
  using TypedLoads::LoadAsync;
  static Asset<Resource> Load(std::string_view path, const ResourceType& type);
  static void LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback);

  // A file shipped beside the game, as a finished request.
  static std::shared_ptr<WebRequest> LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path, RequestCallback callback);

  // The downloaded file of exactly that name.
  static std::optional<std::filesystem::path> ReqFile(std::string_view name);

  // A cache of web files in the folder `dir`. Loading takes the cached file or else asks the web, which LoadAsset
  // waits for; only SaveAsset fills the cache. The files are pictures, of at most ReplyLimit::Picture bytes. Saving and
  // removing log a failure and return false.
  static std::shared_ptr<WebRequest> LoadAsset(const std::filesystem::path& dir, const std::string& url);
  static void LoadAssetAsync(const std::filesystem::path& dir, const std::string& url, RequestCallback callback);
  static bool SaveAsset(const std::filesystem::path& dir, const std::string& url, const WebRequest& request);
  static bool RemoveAsset(const std::filesystem::path& dir, const std::string& url);
};

}  // namespace VorqPlugin
