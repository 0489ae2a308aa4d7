/*
 * Checks the enciphered preferences and the ciphers beneath them against the openssl command, so
 * that an error made alike in enciphering and deciphering cannot hide. Values are stored under the
 * MD5 of their key, as base64 of AES-CBC with zero padding, while the client configuration uses
 * DES-CBC. Further tests cover restarts, lengths around the block size, settings of a wrong length
 * and values that cannot be deciphered.
 */
#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "framework/save_store/ciphers.h"
#include "framework/save_store/saved.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace VorqPlugin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveStoreTest = EngineTest;

// Runs openssl on the base64 text and returns its output. Key and iv go over as hexadecimal, the
// form that -K and -iv take.
std::string OpenSslDecipher(std::string_view cipher, const std::string& base64, const std::string& key,
                            const std::string& iv) {
  const auto hex = [](const std::string& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
  return Shell(fmt::format("echo '{}' | openssl enc -d -a -A {} -K {} -iv {}", base64, cipher, hex(key), hex(iv)));
}

TEST_F(SaveStoreTest, ValuesOutliveARestartInTheirTextForms) {
  PlayerPrefsAES::SetFloat("f", 1.23456789f);
  PlayerPrefsAES::SetBool("b", true);
  PlayerPrefsAES::SetLong("l", 1LL << 40);
  PlayerPrefsAES::SetString("s", "余烬 abc");
  PlayerPrefsAES::SetString("empty", "");
  PlayerPrefsAES::SetInt("gone", 1);
  RunFrames();
  PlayerPrefsAES::DeleteKey("gone");
  RestartEngine();
  // A float is stored with six decimals, so 1.23456789 comes back as 1.234568.
  EXPECT_EQ(PlayerPrefsAES::GetString("f"), "1.234568");
  EXPECT_EQ(PlayerPrefsAES::GetString("b"), "True");
  EXPECT_EQ(PlayerPrefsAES::GetLong("l"), 1LL << 40);
  EXPECT_EQ(PlayerPrefsAES::GetString("s"), "余烬 abc");
  // A stored empty text reads like an absent one, so the default is returned.
  EXPECT_EQ(PlayerPrefsAES::GetString("empty", "default"), "default");
  // Four reasons for the default: a text that is no number, a value too large for an int, a
  // deleted key, and a key in the wrong letter case.
  for (const char* key : {"s", "l", "gone", "F"}) EXPECT_EQ(PlayerPrefsAES::GetInt(key, -1), -1) << key;
}

TEST_F(SaveStoreTest, OpenSslDeciphersAStoredValueAndTheClientConfiguration) {
  PlayerPrefsAES::SetString("Coin", "a text of more than one block");
  // md5sum prints the digest and then a file name; the first 32 characters are the digest.
  const std::string stored = Preferences::GetString(Shell("printf Coin | md5sum").substr(0, 32));
  // The text has 29 bytes, so three zeros fill the second block. -nopad makes openssl return them,
  // and the explicit length of 32 keeps them in the expected string.
  EXPECT_EQ(OpenSslDecipher("-aes-256-cbc -nopad", stored, AESKey::DefaultKey(), AESKey::DefaultIV()),
            std::string("a text of more than one block\0\0\0", 32));

  const std::string config = Resources::Require<TextAsset>("ClientConfig")->Text;
  const std::string plain =
      OpenSslDecipher("-des-cbc -provider legacy -provider default", config, DESKey::DefaultKey(), DESKey::DefaultIV());
  EXPECT_THAT(plain, HasSubstr("VersionCode"));
  EXPECT_EQ(DESUtil::DefaultDecrypt(config), plain);
}

// The counterpart of OpenSslDecipher. printf '%s' adds no newline, which would otherwise be
// enciphered with the text.
std::string OpenSslEncipher(std::string_view cipher, const std::string& plain, const std::string& key,
                            const std::string& iv) {
  const auto hex = [](const std::string& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
  return Shell(
      fmt::format("printf '%s' '{}' | openssl enc -e -a -A {} -K {} -iv {}", plain, cipher, hex(key), hex(iv)));
}

// Texts at each side of the block sizes, 8 bytes for DES and 16 for AES, in both directions against OpenSSL.
TEST_F(SaveStoreTest, TextsOfAnyLengthAroundTheBlockSizeGoBothWays) {
  // DES is in OpenSSL's legacy provider. Without -nopad openssl applies its standard padding, so
  // DESUtil has to pad the same way.
  constexpr const char* kDes = "-des-cbc -provider legacy -provider default";
  for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 32}) {
    SCOPED_TRACE(length);
    const std::string plain(length, 'x');
    EXPECT_EQ(DESUtil::DefaultDecrypt(OpenSslEncipher(kDes, plain, DESKey::DefaultKey(), DESKey::DefaultIV())), plain);
    EXPECT_EQ(OpenSslDecipher(kDes, DESUtil::DefaultEncrypt(plain), DESKey::DefaultKey(), DESKey::DefaultIV()), plain);

    // Zero padding: a whole number of blocks takes no more, and nothing stays nothing.
    const std::string stored = AESUtil::DefaultEncrypt(plain);
    // Rounds up to whole blocks: 17 bytes take 2 blocks and 15 zeros, 16 take 1 and none, 0 take
    // none at all.
    const size_t blocks = (length + 15) / 16;
    EXPECT_EQ(OpenSslDecipher("-aes-256-cbc -nopad", stored, AESKey::DefaultKey(), AESKey::DefaultIV()),
              plain + std::string(blocks * 16 - length, '\0'));
    EXPECT_EQ(AESUtil::DefaultDecrypt(stored), plain);
  }
}

// An AES key has 16, 24 or 32 bytes and its iv 16: a setting one byte off either way is refused by name.
TEST_F(SaveStoreTest, CipherSettingsOfTheWrongLengthAreRefused) {
  const std::string iv(16, 'v');
  for (const size_t length : {15, 16, 17, 24, 32, 33}) {
    const std::string key(length, 'k');
    const bool isSound = length == 16 || length == 24 || length == 32;
    SCOPED_TRACE(length);
    if (isSound) {
      EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt("abc", key, iv), key, iv), "abc");
    } else {
      EXPECT_THROW(AESUtil::Encrypt("abc", key, iv), std::invalid_argument);
    }
  }
  // The key is sound here, so only the iv can be the cause.
  for (const size_t length : {15, 17}) {
    EXPECT_THROW(AESUtil::Encrypt("abc", std::string(16, 'k'), std::string(length, 'v')), std::invalid_argument);
  }
}

TEST_F(SaveStoreTest, AnUndecipherableValueRaisesAndTheGamesReaderKeepsItAside) {
  // Planted under the hashed key, past the cipher, where PlayerPrefsAES will look for Coin.
  Preferences::SetString(MD5Util::GetMD5("Coin"), "not*base64");
  EXPECT_THROW(PlayerPrefsAES::GetInt("Coin"), CipherException);
  // Saved falls back to its default of 5 and logs once. The addition then gives 6, while the
  // damaged text is kept under "Coin.damaged" and not overwritten.
  Saved<int> coin("Coin", 5);
  EXPECT_EQ(coin.Get(), 5);
  coin += 1;
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Coin")));
  EXPECT_EQ(coin.Get(), 6);
  EXPECT_EQ(Preferences::GetString(MD5Util::GetMD5("Coin.damaged")), "not*base64");
}

}  // namespace
}  // namespace VorqPlugin
