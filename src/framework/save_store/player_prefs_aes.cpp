#include "framework/save_store/player_prefs_aes.h"

#include "engine/storage/preferences.h"
#include "framework/save_store/ciphers.h"
#include "framework/util/format.h"

namespace VorqPlugin {
namespace {

template <class T>
T GetParsed(std::string_view key, T def) {
  return TryParse<T>(PlayerPrefsAES::GetString(key)).value_or(def);
}

}  // namespace

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  Preferences::SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

void PlayerPrefsAES::SetInt(std::string_view key, int value) { SetString(key, ToText(value)); }
void PlayerPrefsAES::SetLong(std::string_view key, int64_t value) { SetString(key, ToText(value)); }
void PlayerPrefsAES::SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }
void PlayerPrefsAES::SetDouble(std::string_view key, double value) { SetString(key, ToText(value)); }
void PlayerPrefsAES::SetBool(std::string_view key, bool value) { SetString(key, ToText(value)); }

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view def) {
  const std::string stored = Preferences::GetString(MD5Util::GetMD5(key));
  return stored.empty() ? std::string(def) : AESUtil::DefaultDecrypt(stored);
}

int PlayerPrefsAES::GetInt(std::string_view key, int def) { return GetParsed(key, def); }
int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t def) { return GetParsed(key, def); }
float PlayerPrefsAES::GetFloat(std::string_view key, float def) { return GetParsed(key, def); }
double PlayerPrefsAES::GetDouble(std::string_view key, double def) { return GetParsed(key, def); }
bool PlayerPrefsAES::GetBool(std::string_view key, bool def) { return GetParsed(key, def); }

bool PlayerPrefsAES::HasKey(std::string_view key) { return Preferences::HasKey(MD5Util::GetMD5(key)); }

void PlayerPrefsAES::DeleteKey(std::string_view key) { Preferences::DeleteKey(MD5Util::GetMD5(key)); }

}  // namespace VorqPlugin
