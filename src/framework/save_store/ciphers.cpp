/*
 * Encrypts and decrypts text with AES or DES in CBC mode, carried as Base64, and computes MD5
 * digests. Encryption pads the text, runs Cbc and encodes; decryption decodes, runs Cbc, removes
 * the padding and repairs the result to valid UTF-8. The two ciphers pad differently, so their
 * outputs cannot be exchanged. Named keys and ivs come from JSON assets that are kept for the run.
 * Bad input data raises CipherException, while an unsuitable key or iv raises
 * std::invalid_argument.
 */
#include "framework/save_store/ciphers.h"

#include <fmt/format.h>
#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/nettle-meta.h>

#include <array>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/storage/files.h"
#include "framework/json/json.h"

namespace VorqPlugin {
namespace {

// The AES block is 16 bytes for each of the three key lengths.
constexpr size_t kAesBlock = 16;

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* WritableBytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
  // The length includes the '=' padding: 4 bytes become 8 characters.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  // This is an upper bound, as padding is not known yet: for "QUI=" it is 3, though just 2 bytes
  // come out. `size` receives the true count, to which the string is cut below.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  size_t size = 0;
  base64_decode_ctx context;
  base64_decode_init(&context);
  // The final step is needed besides the update: it refuses text that ends in the middle of a
  // group.
  if (!base64_decode_update(&context, &size, WritableBytes(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    throw CipherException("not Base64");
  }
  bytes.resize(size);
  return bytes;
}

// Nettle describes AES in this form, but not DES.
const nettle_cipher& Des() {
  // DES uses one key schedule for both directions, so this function serves as both setters.
  constexpr auto kSetKey = [](void* context, const uint8_t* key) { des_set_key(static_cast<des_ctx*>(context), key); };
  static const nettle_cipher cipher{
      .name = "des",
      .context_size = sizeof(des_ctx),
      .block_size = DES_BLOCK_SIZE,
      .key_size = DES_KEY_SIZE,
      .set_encrypt_key = kSetKey,
      .set_decrypt_key = kSetKey,
      .encrypt = [](const void* context, size_t size, uint8_t* to,
                    const uint8_t* from) { des_encrypt(static_cast<const des_ctx*>(context), size, to, from); },
      .decrypt = [](const void* context, size_t size, uint8_t* to,
                    const uint8_t* from) { des_decrypt(static_cast<const des_ctx*>(context), size, to, from); }};
  return cipher;
}

// The key's length selects the variant: 24 bytes give AES-192, for instance.
const nettle_cipher& AesFor(std::string_view key) {
  for (const nettle_cipher* cipher : {&nettle_aes128, &nettle_aes192, &nettle_aes256}) {
    if (cipher->key_size == key.size()) return *cipher;
  }
  throw std::invalid_argument("An AES key must have 16, 24 or 32 bytes");
}

enum class Direction { Encrypt, Decrypt };

// Takes `bytes` and `iv` by value because both are overwritten: the data is converted in place,
// and CBC moves the iv on with each block. The caller's originals stay unchanged.
std::string Cbc(const nettle_cipher& cipher, Direction direction, std::string bytes, std::string_view key,
                std::string iv) {
  if (key.size() != cipher.key_size || iv.size() != cipher.block_size) {
    throw std::invalid_argument(fmt::format("The cipher {} needs a key of {} bytes and an iv of {}", cipher.name,
                                            cipher.key_size, cipher.block_size));
  }
  // Encryption has padded its text by now, so in practice this catches damaged or truncated input
  // to decryption. Empty data passes and stays empty.
  if (bytes.size() % cipher.block_size != 0) throw CipherException("not a whole number of cipher blocks");
  const bool encrypt = direction == Direction::Encrypt;
  // Nettle leaves the memory for the key schedule to the caller; its size depends on the cipher.
  std::vector<uint8_t> context(cipher.context_size);
  (encrypt ? cipher.set_encrypt_key : cipher.set_decrypt_key)(context.data(), Bytes(key));
  (encrypt ? cbc_encrypt : cbc_decrypt)(context.data(), encrypt ? cipher.encrypt : cipher.decrypt, cipher.block_size,
                                        WritableBytes(iv), bytes.size(), WritableBytes(bytes), Bytes(bytes));
  return bytes;
}

// Invalid sequences become the replacement character.
std::string AsText(std::string_view bytes) { return Utf8::Encode(Utf8::Decode(bytes)); }

// Every read and write of the save needs the settings, so each is parsed once a run.
struct KeySettings {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, JObject, std::less<>> ByName;
};

std::string KeySetting(std::string_view name, std::string_view field) {
  auto& settings = PerRun<KeySettings>().ByName;
  auto found = settings.find(name);
  if (found == settings.end()) {
    const auto asset = Resources::Load<TextAsset>(name);
    // Nothing is stored for a missing asset, so the next call looks for it again.
    if (!asset) throw std::invalid_argument(fmt::format("The cipher setting \"{}\" is missing", name));
    found = settings.emplace(name, JObject::OptParse(asset->Text)).first;
  }
  return found->second[field].OptString();
}

}  // namespace

std::string CipherKey::Key(std::string_view name) { return KeySetting(name, "key"); }
std::string CipherKey::IV(std::string_view name) { return KeySetting(name, "iv"); }

std::string AESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  std::string padded(text);
  // Rounds up to whole blocks with zero bytes: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16
  // stay 16 and an empty text stays empty. The padding's length is not recorded.
  padded.resize((text.size() + kAesBlock - 1) / kAesBlock * kAesBlock, '\0');
  return ToBase64(Cbc(AesFor(key), Direction::Encrypt, std::move(padded), key, std::string(iv)));
}

std::string AESUtil::Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
  std::string bytes = Cbc(AesFor(key), Direction::Decrypt, FromBase64(base64), key, std::string(iv));
  // Cuts off the zero bytes at the end, so a text survives the round trip unchanged if it does not
  // end in zero bytes itself. If nothing but zeros is left, npos + 1 wraps to 0 and the result is
  // empty.
  bytes.resize(bytes.find_last_not_of('\0') + 1);
  return AsText(bytes);
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string AESUtil::DefaultDecrypt(std::string_view base64) {
  return Decrypt(base64, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
  // Between 1 and 8 bytes are added, each holding their number: 5 bytes of text get three 3s, and
  // 8 get a further block of 8s. The last byte thus tells decryption how much to remove.
  const size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
  std::string padded = std::string(text).append(padding, static_cast<char>(padding));
  return ToBase64(Cbc(Des(), Direction::Encrypt, std::move(padded), DESKey::DefaultKey(), DESKey::DefaultIV()));
}

std::string DESUtil::DefaultDecrypt(std::string_view base64) {
  std::string bytes = Cbc(Des(), Direction::Decrypt, FromBase64(base64), DESKey::DefaultKey(), DESKey::DefaultIV());
  // The cast matters where char is signed, as a byte above 0x7F would otherwise turn into a huge
  // size. Empty data gives 0, which is refused below.
  const size_t padding = bytes.empty() ? 0 : static_cast<uint8_t>(bytes.back());
  // The range is checked first, so the comparison string has at most 8 bytes and the resize below
  // cannot underflow.
  if (padding == 0 || padding > DES_BLOCK_SIZE || !bytes.ends_with(std::string(padding, bytes.back()))) {
    throw CipherException("wrong padding");
  }
  bytes.resize(bytes.size() - padding);
  return AsText(bytes);
}

std::string MD5Util::GetMD5(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  // Empty input skips the update, as its view may hold a null pointer; the digest of no bytes is
  // still produced.
  if (!bytes.empty()) md5_update(&context, bytes.size(), Bytes(bytes));
  std::array<uint8_t, MD5_DIGEST_SIZE> digest;
  md5_digest(&context, digest.size(), digest.data());
  // 16 bytes give 32 lower-case hexadecimal digits, of which the web cache takes the first eight
  // as a file name.
  std::string text(BASE16_ENCODE_LENGTH(digest.size()), '\0');
  base16_encode_update(text.data(), digest.size(), digest.data());
  return text;
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  // An empty string means that the file could not be read; a readable file without content has a
  // regular digest. The file is held in memory as a whole.
  return bytes ? GetMD5(*bytes) : "";
}

// Digests from elsewhere may be written in capitals, whereas GetMD5 writes small letters.
bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

}  // namespace VorqPlugin
