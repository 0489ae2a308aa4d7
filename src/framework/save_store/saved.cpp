#include "framework/save_store/saved.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/json/json.h"
#include "framework/save_store/ciphers.h"

namespace VorqPlugin {
namespace {

template <class T>
std::optional<T> FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::derived_from<T, JCollection>) {
    return T::OptParse(text, std::nullopt);
  } else {
    return TryParse<T>(text);
  }
}

}  // namespace

void KeepDamaged(std::string_view key, std::string_view reason) {
  const std::string stored = Preferences::GetString(MD5Util::GetMD5(key));
  // Texts kept earlier stay: the next ones go under ".damaged2" and so on.
  for (int number = 1;; ++number) {
    const std::string sideKey = fmt::format("{}.damaged{}", key, number == 1 ? "" : std::to_string(number));
    const std::string name = MD5Util::GetMD5(sideKey);
    if (!Preferences::HasKey(name)) {
      Preferences::SetString(name, stored);
      Log::Error("The saved value \"{}\" is damaged ({}); it is kept under \"{}\"", key, reason, sideKey);
    }
    if (Preferences::GetString(name) == stored) return;
  }
}

template <class T>
std::optional<T> ReadSaved(std::string_view key) {
  try {
    const std::string text = PlayerPrefsAES::GetString(key);
    if (text.empty()) return std::nullopt;
    if (std::optional<T> value = FromText<T>(text)) return value;
    KeepDamaged(key, "not a value of its type");
  } catch (const CipherException& error) {
    KeepDamaged(key, error.what());
  }
  return std::nullopt;
}

template std::optional<bool> ReadSaved(std::string_view);
template std::optional<int> ReadSaved(std::string_view);
template std::optional<int64_t> ReadSaved(std::string_view);
template std::optional<float> ReadSaved(std::string_view);
template std::optional<double> ReadSaved(std::string_view);
template std::optional<std::string> ReadSaved(std::string_view);
template std::optional<JObject> ReadSaved(std::string_view);
template std::optional<JArray> ReadSaved(std::string_view);

}  // namespace VorqPlugin
