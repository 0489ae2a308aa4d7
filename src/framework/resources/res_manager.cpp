/*
 * Indexes the files of the download folder by lower-case name and loads assets from them, with the
 * built-in resources as fallback. Load does the work at once, while LoadAsync gathers the
 * callbacks for a path in a queue that one routine answers on the next frame. ReadDownloadDir has
 * to be called again after an update, since the index and the cached assets reflect the folder as
 * it was last read.
 */
#include "framework/resources/res_manager.h"

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "framework/util/auto_service.h"

namespace VorqPlugin {
namespace fs = std::filesystem;

ResManager* ResManager::Ins() { return AutoService<ResManager>("ResManager(AUTO)"); }

fs::path ResManager::DownloadDir() { return Runtime::Get().Options().DataDir / "Update"; }

void ResManager::OnCreate() {
  ReadDownloadDir();
  Scenes::Loaded().Add(*this, [this](const std::string&) { StartRoutine(ForgetCachedObjects()); });
}

Routine ResManager::ForgetCachedObjects() {
  // Requests made in the frame of the scene change can still be answered from the cache.
  co_await NextFrame();
  cachedObjects.clear();
}

// Loads under way keep their queues: nobody who waits for an asset is left unanswered.
void ResManager::ReadDownloadDir() {
  downloadedFiles.clear();
  cachedObjects.clear();
  std::error_code ignored;
  // The error codes keep a missing or unreadable folder from throwing here; the index then stays
  // empty and the built-in assets are used.
  fs::create_directories(DownloadDir(), ignored);
  for (const fs::directory_entry& entry : fs::directory_iterator(DownloadDir(), ignored)) {
    if (entry.is_regular_file()) downloadedFiles[ToLower(entry.path().filename().string())] = entry.path();
  }
}

std::optional<fs::path> ResManager::ReqFile(std::string_view name) const {
  const auto found = downloadedFiles.find(ToLower(name));
  // The index ignores case but this lookup does not: asking for "Notice" does not return a file
  // called "notice".
  if (found == downloadedFiles.end() || found->second.filename() != name) return std::nullopt;
  return found->second;
}

Asset<Resource> ResManager::Load(std::string_view path, const ResourceType& type) {
  if (downloadedFiles.empty()) return Resources::Load(path, type);
  const std::string key = ToLower(path);
  if (const auto cached = cachedObjects.find(key); cached != cachedObjects.end()) return cached->second;
  // "UI/TaskDialog" is looked up as "ui_!_taskdialog", while the asset inside the bundle is asked
  // for as "TaskDialog", in its original case.
  const auto file = downloadedFiles.find(ReplaceAll(key, "/", "_!_"));
  // An update under way may have deleted the file.
  if (file == downloadedFiles.end() || !fs::exists(file->second)) return Resources::Load(path, type);
  try {
    Asset<Resource> asset = Bundle(ReadFile(file->second).value_or("")).Load(LastPathPart(path), type);
    // A null result is not cached, so asking again opens the bundle again.
    if (asset) cachedObjects[key] = asset;
    return asset;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The patch {} is faulty: {}", file->second.string(), error.what()));
  }
}

void ResManager::LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback) {
  const std::string key = ToLower(path);
  if (const auto cached = cachedObjects.find(key); cached != cachedObjects.end()) return callback(cached->second);
  std::vector<AssetCallback>& queue = asyncLoadingQueue[key];
  queue.push_back(std::move(callback));
  // The first caller starts the routine; those who ask for the same path before it has run just
  // join the queue.
  if (queue.size() == 1) StartRoutine(LoadLater(std::string(path), type));
}

// The parameters are values because the routine outlives the call that started it.
Routine ResManager::LoadLater(std::string path, ResourceType type) {
  co_await NextFrame();
  Asset<Resource> asset;
  // A failed load is contained here and leaves `asset` null, so the waiting callbacks are still
  // called.
  Log::Contain(path, [&] { asset = Load(path, type); });
  // The queue is taken out before the callbacks run, so one that asks for the same path again
  // starts a new queue instead of growing the one being walked.
  const auto queue = asyncLoadingQueue.extract(ToLower(path));
  for (const AssetCallback& callback : queue.mapped()) Log::Contain(path, [&] { callback(asset); });
}

}  // namespace VorqPlugin
