#include "client/client.h"

#include "client/client_ports.h"
#include "client/defines.h"
#include "client/player/player_module.h"
#include "client/util/async_ext.h"
#include "client/util/utility.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/resources/l_resources.h"
#include "framework/table_store/json_lite_db.h"

namespace GameClient {

Client& Client::Create() {
  SceneObject& object = SceneObject::Create("Client");
  Scenes::KeepAcrossLoads(object);
  object.AddComponent<Utility>();
  return object.AddComponent<Client>();
}

bool Client::IsInited() { return instance && instance->inited; }

void Client::OnCreate() {
  instance = this;
  Config.Load();
}

void Client::Init(std::function<void()> done) {
  Log::Info("客户端开始初始化");
  ClientModules::Get().AddModules(*this);

  const auto db = std::make_shared<JsonLiteDB>();
  db->Load(LResources::Require<TextAsset>("Data")->Text);

  // A module may answer frames later, when a restart has already taken this client away.
  std::vector<Handle<BaseModule>> modules;
  for (const auto& module : modList) modules.emplace_back(*module);
  const auto initModule = [db](Handle<BaseModule> module, AsyncExt::Next next) {
    if (module) module->Init(*db, std::move(next));
  };
  AsyncExt::ForEachAsync(std::move(modules), initModule, Bound<>(*this, [this, done] { FinishInit(done); }));
}

void Client::FinishInit(const std::function<void()>& done) {
  for (const auto& module : modList) module->Ready();
  Log::Info("客户端初始化结束");
  if (done) done();
  inited = true;
}

// Tweens and routines end with their targets, so nothing of this run is left when the start scene comes.
void Client::RestartGame() {
  for (SceneObject* root : Scenes::Roots()) root->Destroy();
  Scenes::Load(Defines::StartScene);
}

void Client::OnDestroy() {
  for (const auto& module : modList) module->Destroy();
}

void Client::OnApplicationPause(bool paused) {
  if (!inited) return;
  if (paused) {
    // A client made of only some modules, as in tests of the start, has no player to mark.
    if (Player) Player->MarkRun();
    ClientDevice::Get().ScheduleNotifications();
  } else {
    ClientDevice::Get().ClearNotifications();
  }
}

}  // namespace GameClient
