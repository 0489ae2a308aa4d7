#include "engine/net/url_opener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

struct Opener {
  std::function<bool(const std::string&)> Open;
  std::function<void(const std::string&)> Fallback;
};

bool Unopened(const std::string& url) {
  if (const auto& fallback = PerRun<Opener>().Fallback) fallback(url);
  return false;
}

// An address may come from a service; its log line keeps only a readable start of it, in characters.
constexpr size_t kLoggedAddressLength = 200;

}  // namespace

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool OpenUrl(const std::string& url) {
  // A query may hold the player's identity, which has no place in a log.
  const std::string page = Utf8::Readable(std::string_view(url).substr(0, url.find('?')), kLoggedAddressLength);
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is not an http or https address", page);
    return Unopened(url);
  }
  Log::Info("Opening {}", page);
  const Opener& opener = PerRun<Opener>();
  if (opener.Open && opener.Open(url)) return true;
  Log::Warning("Could not open {}: {}", page, opener.Open ? "the desktop refused it" : "nothing here opens pages");
  return Unopened(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { PerRun<Opener>().Open = std::move(opener); }

void SetUrlFallback(std::function<void(const std::string&)> fallback) {
  PerRun<Opener>().Fallback = std::move(fallback);
}

}  // namespace Engine
