/*
 * Looks for assets and files in the language's folder before falling back to less specific paths,
 * and leaves the loading itself to UResources. The language is read at each call, so a change
 * affects later requests.
 */
#include "framework/resources/l_resources.h"

#include "framework/localisation/localization.h"

namespace VorqPlugin {
namespace {

// Works for any result that tests false when nothing was found, here a null asset or an empty
// optional. In zh, "UI/A" is tried as "zh/UI/A", "en/UI/A" and "UI/A".
auto FirstFound(std::string_view path, auto find) {
  if (auto found = find(Localization::ConvertAssetPath(path))) return found;
  if (auto found = find(std::string("en/").append(path))) return found;
  return find(path);
}

}  // namespace

Asset<Resource> LResources::Load(std::string_view path, const ResourceType& type) {
  return FirstFound(path, [&type](std::string_view candidate) { return UResources::Load(candidate, type); });
}

std::optional<std::filesystem::path> LResources::ReqFile(std::string_view name) {
  return FirstFound(name, UResources::ReqFile);
}

void LResources::LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback) {
  // `bare` owns a copy, because the view in `path` may be dangling by the time the callback runs.
  UResources::LoadAsync(Localization::ConvertAssetPath(path), type, [=, bare = std::string(path)](auto asset) {
    asset ? callback(asset) : UResources::LoadAsync(bare, type, callback);
  });
}

std::shared_ptr<WebRequest> LResources::LoadStreamingAsset(std::string_view path) {
  std::shared_ptr<WebRequest> request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
  // The first request's error is dropped; the caller sees the outcome for the bare path.
  return request->Error().empty() ? request : UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, RequestCallback callback) {
  UResources::LoadStreamingAssetAsync(
      Localization::ConvertAssetPath(path), [=, bare = std::string(path)](auto request) {
        request->Error().empty() ? callback(request) : UResources::LoadStreamingAssetAsync(bare, callback);
      });
}

}  // namespace VorqPlugin
