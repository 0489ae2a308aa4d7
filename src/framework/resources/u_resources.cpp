/*
 * Gives access to game assets, shipped files and cached web pictures. Assets go to the ResManager,
 * which prefers downloaded patches; files and pictures come back as WebRequest objects, whether
 * they were read from disk or asked from the web. The asynchronous forms create the request first
 * and let a free routine call back when it is done. Loading a picture does not store it: the
 * caller passes the finished request to SaveAsset.
 */
#include "framework/resources/u_resources.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/resources/res_manager.h"
#include "framework/save_store/ciphers.h"

namespace VorqPlugin {
namespace fs = std::filesystem;
namespace {

constexpr int kWaitSeconds = 20;

// A file that cannot be read becomes a failed request, so callers check Error() in the same way as
// for the web.
std::shared_ptr<WebRequest> RequestFile(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  return bytes ? WebRequest::Answered(*std::move(bytes)) : WebRequest::Failed("Cannot read " + file.string());
}

// Named by the first 32 bits of the address's digest.
fs::path CacheFile(const fs::path& dir, const std::string& url) {
  // The first eight hexadecimal digits become a decimal file name: a digest that starts with
  // "0000ffff" gives "65535".
  return dir / std::to_string(std::stoul(MD5Util::GetMD5(url).substr(0, 8), nullptr, 16));
}

std::shared_ptr<WebRequest> RequestCached(const fs::path& dir, const std::string& url) {
  const fs::path file = CacheFile(dir, url);
  std::error_code error;
  // With an error code, a failed check counts as "not there" and the web is asked instead.
  if (!fs::exists(file, error)) return WebRequest::Get(url, ReplyLimit::Picture);
  // Left by a version that took larger pictures.
  if (fs::file_size(file, error) > ReplyLimit::Picture) return WebRequest::Failed(std::string(kTooLarge));
  return RequestFile(file);
}

// Both parameters are values held by the routine, so the reference captured in the wait stays
// valid until the callback has run.
Routine Deliver(std::shared_ptr<WebRequest> request, RequestCallback callback) {
  co_await Until([&request] { return request->IsDone(); });
  callback(request);
}

}  // namespace

Asset<Resource> UResources::Load(std::string_view path, const ResourceType& type) {
  return ResManager::Ins()->Load(path, type);
}

void UResources::LoadAsync(std::string_view path, const ResourceType& type, AssetCallback callback) {
  ResManager::Ins()->LoadAsync(path, type, std::move(callback));
}

std::shared_ptr<WebRequest> UResources::LoadStreamingAsset(std::string_view path) {
  // A downloaded file is matched by the name without folder and extension: "zh/language.txt" asks
  // for "language". Failing that, the shipped path is read.
  return RequestFile(ReqFile(fs::path(path).stem().string()).value_or(Resources::StreamingAssetPath(path)));
}

void UResources::LoadStreamingAssetAsync(std::string_view path, RequestCallback callback) {
  // The file is read during this call, before the routine starts, so `path` need not outlive it.
  StartFreeRoutine(Deliver(LoadStreamingAsset(path), std::move(callback)));
}

std::optional<fs::path> UResources::ReqFile(std::string_view name) { return ResManager::Ins()->ReqFile(name); }

std::shared_ptr<WebRequest> UResources::LoadAsset(const fs::path& dir, const std::string& url) {
  std::shared_ptr<WebRequest> request = RequestCached(dir, url);
  // Blocks the caller while a download is under way; a cached file has already been answered.
  request->Wait(kWaitSeconds);
  return request;
}

void UResources::LoadAssetAsync(const fs::path& dir, const std::string& url, RequestCallback callback) {
  StartFreeRoutine(Deliver(RequestCached(dir, url), std::move(callback)));
}

bool UResources::SaveAsset(const fs::path& dir, const std::string& url, const WebRequest& request) {
  return Log::Contain("Caching a web file", [&] {
    const fs::path file = CacheFile(dir, url);
    // An existing file is kept and counts as success, without a look at the request. To replace a
    // picture, remove it first.
    if (fs::exists(file)) return;
    // Contain turns this exception into a log entry and a false result, so that an error reply is
    // not cached as a picture.
    if (!request.IsDone() || !request.Error().empty()) throw StorageError(url + " was not downloaded");
    WriteFileAtomically(file, request.Text());
  });
}

bool UResources::RemoveAsset(const fs::path& dir, const std::string& url) {
  // Removing a file that does not exist is no error for fs::remove, so the result is true then as
  // well.
  return Log::Contain("Removing a cached web file", [&] { fs::remove(CacheFile(dir, url)); });
}

}  // namespace VorqPlugin
