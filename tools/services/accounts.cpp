// Visitors, registration, login and card binding. The records hold no password, token or card number.
#include <fmt/ranges.h>
#include <nettle/pbkdf2.h>

#include <array>

#include "services/services.h"
#include "services/site.h"

namespace Services {
namespace {

// The requests don't say which language the player reads.
JObject Refuse(const char* message) { return {{"code", 1}, {"msg", message}}; }

// Derives 32 bytes with PBKDF2 and writes them as 64 lower-case hexadecimal digits, so a byte of
// 10 becomes "0a". Changing the rounds, the length or the format would make the hashes already in
// the records stop matching.
std::string Hash(const std::string& secret, const std::string& salt) {
  constexpr unsigned kRounds = 10000;
  std::array<uint8_t, 32> hash;
  pbkdf2_hmac_sha256(secret.size(), reinterpret_cast<const uint8_t*>(secret.data()), kRounds, salt.size(),
                     reinterpret_cast<const uint8_t*>(salt.data()), hash.size(), hash.data());
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

// The open id is random, and so serves as the salt.
std::string PasswordHash(const JToken& account, const std::string& password) {
  return Hash(password, account["open_id"].AsString());
}
// The salt is fixed, unlike that of passwords, so that BindCard can hash a token once and compare
// it with every account without knowing whose it is.
std::string TokenHash(const std::string& token) { return Hash(token, "token"); }

// The account is read back from the records, because Admit goes on to change it through the
// returned token and LoginWithVisitor needs its name.
JToken AddAccount(Site& site, const std::string& username) {
  site.Records("accounts").Set(username, JObject{{"open_id", RandomDigits(32)}, {"id_card", false}});
  return site.Records("accounts")[username];
}

// Every successful login or registration ends here. A new token replaces the stored hash of the
// last one, so BindCard no longer accepts the earlier token. The plain password and token go into
// the reply, while the account keeps their hashes. A code of 0 means success in this service.
JObject Admit(JToken account, const std::string& password) {
  const std::string token = RandomDigits(32);
  account.Set("password", PasswordHash(account, password));
  account.Set("token", TokenHash(token));
  return {{"code", 0},
          {"data", JObject{{"username", account.Name()},
                           {"password", password},
                           {"open_id", account["open_id"]},
                           {"token", token},
                           {"id_card", account["id_card"]}}}};
}

// A device has one visitor, whose password is new each time.
JObject LoginWithVisitor(Site& site, const Request& request) {
  const std::string device = request.Field("device");
  if (device.empty()) return Refuse("The device is unknown. 未知设备");
  // Maps a device to the name of its account. On a first visit a guest account is added; later
  // visits find the same one, so the open id stays while the password and token change.
  JObject visitors = site.Records("visitors");
  if (visitors[device].IsNone()) visitors.Set(device, AddAccount(site, "guest_" + RandomDigits(10)).Name());
  return Admit(site.Records("accounts")[visitors[device].AsString()], RandomDigits(16));
}

JObject LoginWithUsername(Site& site, const Request& request) {
  const JToken account = site.Records("accounts")[request.Field("username")];
  // The test for an object comes first, because hashing the password reads the account's open id.
  // An unknown name and a wrong password get the same answer.
  if (!account.IsObject() || account["password"].AsString() != PasswordHash(account, request.Field("pwd"))) {
    return Refuse("Wrong name or password. 用户名或密码错误");
  }
  return Admit(account, request.Field("pwd"));
}

JObject RegisterWithUsername(Site& site, const Request& request) {
  const std::string username = request.Field("username");
  if (username.empty() || request.Field("pwd").empty()) return Refuse("Give a name and a password. 请输入用户名和密码");
  // Site runs one handler at a time, so no other registration can take the name between this test
  // and AddAccount.
  if (site.Records("accounts")[username].IsValid()) return Refuse("That name is taken. 用户名已被注册");
  return Admit(AddAccount(site, username), request.Field("pwd"));
}

JObject BindCard(Site& site, const Request& request) {
  if (request.Field("cardname").empty() || request.Field("cardid").empty())
    return Refuse("Give a name and a number. 请输入姓名和证件号");
  // Hashed once before the loop, since each hash costs 10000 rounds.
  const std::string token = TokenHash(request.Field("token"));
  for (JToken account : site.Records("accounts")) {
    if (account["token"].OptString() != token) continue;
    // Only this flag is recorded; the name and number merely have to be present.
    account.Set("id_card", true);
    return {{"code", 0}};
  }
  return Refuse("Please log in again. 请重新登录");
}

}  // namespace

void ServeAccounts(Site& site) {
  // std::ref makes the handlers work on the caller's site, which bind_front would otherwise try to
  // copy.
  site.Post("/ucenter/user/login_with_visitor", std::bind_front(LoginWithVisitor, std::ref(site)));
  site.Post("/ucenter/user/login_with_username", std::bind_front(LoginWithUsername, std::ref(site)));
  site.Post("/ucenter/user/register_with_username", std::bind_front(RegisterWithUsername, std::ref(site)));
  site.Post("/ucenter/user/bind_card", std::bind_front(BindCard, std::ref(site)));
}

}  // namespace Services
