#include "engine/net/url_opener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Engine {
namespace {

struct Opener {
  std::function<bool(const std::string&)> Open;
};

// An address may come from a service; its log line keeps only a readable start of it.
constexpr size_t kLoggedAddressLength = 200;

std::string Loggable(std::string_view address) {
  std::string shown;
  size_t place = 0;
  for (; place < address.size() && shown.size() < kLoggedAddressLength; ++place) {
    const auto c = static_cast<unsigned char>(address[place]);
    if (c >= ' ' && c != 0x7F) shown += address[place];
  }
  if (place == address.size()) return shown;
  // Cut before the last character, which may have lost its tail.
  while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
  return shown + "…";
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool OpenUrl(const std::string& url) {
  // A query may hold the player's identity, which has no place in a log.
  const std::string page = Loggable(std::string_view(url).substr(0, url.find('?')));
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is not an http or https address", page);
    return false;
  }
  Log::Info("Opening {}", page);
  const Opener& opener = PerRun<Opener>();
  return opener.Open && opener.Open(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { PerRun<Opener>().Open = std::move(opener); }

}  // namespace Engine
