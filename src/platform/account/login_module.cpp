#include "platform/account/login_module.h"

#include "client/client.h"
#include "engine/time/routine.h"
#include "platform/account/bv_pass_login.h"
#include "platform/native/native_module.h"
#include "platform/platform_screens.h"

namespace GameClient {
namespace {

// Start-up waits this long for the automatic login, well within the loading bar's own time. A login still under way
// then goes on behind the main board, and its answer is handled when it comes, if ever.
constexpr float kLoginPatienceSeconds = 1;

}  // namespace

void LoginModule::Init(const JsonLiteDB&, std::function<void()> done) {
  ClientConfig& config = Client::Ins()->Config;
  BVPassLogin& pass = BVPassLogin::Get();
  if (!pass.Username.Get().empty()) config.UseBrivo = true;
  if (!config.UseBrivo) return done();

  pass.SetAppID(config.BrivoAppID);
  // Whichever comes first lets start-up go on, once.
  const auto goOn = [waiting = std::make_shared<std::function<void()>>(std::move(done))] {
    if (*waiting) std::exchange(*waiting, {})();
  };
  CallAfter(*this, kLoginPatienceSeconds, goOn);
  pass.AutoLogin({*this, [this, goOn](const HostAnswer& result) {
                    LoginData = result;
                    goOn();
                    if (!result || BVPassLogin::Get().isBindCard) return;
                    PlatformScreens::Get().ShowAccount(Client::Ins()->Config.BrivoAppID, {}, BVPassUIType::BindCard);
                  }});
}

void LoginModule::Login(bool isAuto, Bound<const HostAnswer&> cb) {
  Client& client = *Client::Ins();
  if (client.Config.UseBrivo)
    return PlatformScreens::Get().ShowAccount(client.Config.BrivoAppID, cb, BVPassUIType::Login);
  client.Native->Login({{"autoVisitor", isAuto}, {"deviceid", NativeModule::GetDeviceID()}}, std::move(cb));
}

void LoginModule::Logout() { Client::Ins()->Native->Logout(); }

void LoginModule::OpenUserCenter() {
  Client& client = *Client::Ins();
  if (!client.Config.UseBrivo) return client.Native->OpenUserCenter();
  BVPassLogin::Get().SetAppID(client.Config.BrivoAppID);
  BVPassLogin::Get().OpenUserCenter();
}

}  // namespace GameClient
