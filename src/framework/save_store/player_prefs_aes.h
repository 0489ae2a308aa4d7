// The enciphered save store: typed values in the engine's preferences, under hashed keys.
//
// A getter gives its default when nothing is stored or the text is not of its type, and throws CipherException when the
// stored text can't be deciphered. The game reads through saved.h, which recovers from that.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/namespaces.h"

namespace VorqPlugin {

struct PlayerPrefsAES {
  // An empty string reads back as the default.
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);    // keeps 7 significant digits
  static void SetDouble(std::string_view key, double value);  // keeps 15
  static void SetBool(std::string_view key, bool value);

  static std::string GetString(std::string_view key, std::string_view def = "");
  static int GetInt(std::string_view key, int def = 0);
  static int64_t GetLong(std::string_view key, int64_t def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static double GetDouble(std::string_view key, double def = 0);
  static bool GetBool(std::string_view key, bool def = false);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace VorqPlugin
