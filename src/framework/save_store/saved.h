// How the game reads its save. A damaged value never stops the game and is never lost: its key is logged, its stored
// text is kept under the key followed by ".damaged", and the reader gets the default.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/json/json_fwd.h"
#include "framework/save_store/player_prefs_aes.h"
#include "framework/util/format.h"

namespace VorqPlugin {

// For a reader that finds for itself that a value makes no sense. Each damaged text is kept and logged once.
void KeepDamaged(std::string_view key, std::string_view reason);

// T is int, int64_t, float, double, bool, std::string, JObject or JArray. Nothing when the value is absent or damaged.
template <class T>
std::optional<T> ReadSaved(std::string_view key);

// Also takes enumerations, which are saved as their numbers.
template <class T>
T ReadSaved(std::string_view key, T def) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadSaved(key, static_cast<int>(def)));
  } else {
    return ReadSaved<T>(key).value_or(std::move(def));
  }
}

template <class T>
void WriteSaved(std::string_view key, const T& value) {
  if constexpr (std::derived_from<T, JCollection>) {
    PlayerPrefsAES::SetString(key, value.ToString());
  } else {
    PlayerPrefsAES::SetString(key, ToText(value));
  }
}

// Hands the saved JObject or JArray to `read`, and says whether there was one and `read` came to its end. Whatever
// `read` throws (an As accessor on a missing member, say) marks the value as damaged.
template <class Json = JObject>
bool ReadSavedRecord(std::string_view key, std::invocable<const Json&> auto&& read) {
  const std::optional<Json> json = ReadSaved<Json>(key);
  if (!json) return false;
  try {
    read(*json);
    return true;
  } catch (const std::exception& error) {
    KeepDamaged(key, error.what());
    return false;
  }
}

// A value kept under a key. It holds no copy: every read and write goes to the store.
//
//   Saved<int> freeChallenges{"FreeChallengeNum", 3};
//   if (freeChallenges > 0) freeChallenges -= 1;
template <class T>
class Saved {
 public:
  explicit Saved(std::string key, T def = T()) : key(std::move(key)), def(std::move(def)) {}
  Saved(const Saved&) = default;

  T Get() const {
    if constexpr (std::derived_from<T, JCollection>) {
      return ReadSaved(key, def.Copy());
    } else {
      return ReadSaved(key, def);
    }
  }
  void Set(const T& value) { WriteSaved(key, value); }
  void Delete() { PlayerPrefsAES::DeleteKey(key); }

  operator T() const { return Get(); }
  Saved& operator=(const T& value) {
    Set(value);
    return *this;
  }
  // Takes the other's value, not its key.
  Saved& operator=(const Saved& other) { return *this = other.Get(); }
  Saved& operator+=(const T& amount) { return *this = Get() + amount; }
  Saved& operator-=(const T& amount) { return *this = Get() - amount; }

 private:
  std::string key;
  T def;
};

}  // namespace VorqPlugin
