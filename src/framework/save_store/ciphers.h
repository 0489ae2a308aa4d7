// The ciphers and the digest under the save store, the client configuration and the patch index. Strings hold bytes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/namespaces.h"

namespace VorqPlugin {

// A text that can't be deciphered. A missing or misshapen key setting is a std::invalid_argument instead.
struct CipherException : std::runtime_error {
  using runtime_error::runtime_error;
};

// The cipher settings: resources of the form {"key": ..., "iv": ...}.
struct CipherKey {
  static std::string Key(std::string_view name);
  static std::string IV(std::string_view name);
};

struct AESKey : CipherKey {
  static std::string DefaultKey() { return Key("AESKey"); }
  static std::string DefaultIV() { return IV("AESKey"); }
};

struct DESKey : CipherKey {
  static std::string DefaultKey() { return Key("DESKey"); }
  static std::string DefaultIV() { return IV("DESKey"); }
};

// AES in CBC mode with zero padding, as Base64.
struct AESUtil {
  static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);
  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view base64);
};

// DES in CBC mode with PKCS #7 padding, as Base64.
struct DESUtil {
  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view base64);
};

// Digests are 32 lower-case hexadecimal digits.
struct MD5Util {
  static std::string GetMD5(std::string_view bytes);
  static std::string GetMD5ForFile(const std::filesystem::path& path);  // empty when the file can't be read
  static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace VorqPlugin
