/*
 * Brings the game up and keeps watch for updates. Creation loads the language and shows the
 * loading screen; the start creates the client, whose initialisation calls back to load the game
 * scene and check for updates. The update manager answers through the listener methods, and a
 * check that passes restarts the game if a patch was found on the way.
 */
#include "client/start/mod_menu.h"

#include "client/client.h"
#include "client/client_ports.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "client/start/l_string.h"
#include "client/start/loading_bg.h"
#include "client/util/time_util.h"
#include "engine/assets/binder.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/localisation/localized_util.h"
#include "framework/resources/u_resources.h"
#include "framework/util/outside_text.h"

namespace UI {
namespace {

// Three hours and one second: after 10800 seconds a check is still skipped, after 10801 it runs.
constexpr int64_t kSecondsBetweenChecks = 10801;

// Outlives a restart of the game.
struct LastPassedCheck {
  // 0 until a check has passed in this run.
  int64_t timestamp = 0;
};

}  // namespace

void ModMenu::Bind(Binder& bind) {
  UIMod::Bind(bind);
  bind.Field("goHUDRoot", goHUDRoot);
  bind.Field("goBg", goBg);
}

void ModMenu::OnCreate() {
  UIMod::OnCreate();
  // The topmost parent is kept, and so the whole tree with it, because LoadGame goes on to load
  // another scene.
  SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  Scenes::KeepAcrossLoads(*root);
  // Before the first frame is drawn, so that the loading screen has its texts.
  LString::Load(LString::ChooseLanguage());
  goBg->Object().SetActive(true);
}

void ModMenu::OnStart() {
  Client& client = Client::Create();
  UpdateManager::Ins()->Init(client.Config.VersionCode, false);
  // LoadGame reads the skill table through the client, so it starts from the callback and not
  // right after the call.
  client.Init(Bound<>(*this, [this] {
    StartRoutine(LoadGame());
    CheckUpdateIfNeed();
  }));
}

void ModMenu::OnDestroy() {
  UIMod::OnDestroy();
  LocalizedDict::Ins()->UnLoad();
}

Routine ModMenu::LoadGame() {
  ClientScreens::Get().ShowMainBoard();
  for (const RowPtr<SkillData>& skill : Client::Ins()->Game->SkillDatas) {
    Log::Contain("Loading a skill", [&] { UResources::Load<Template>(fmt::format("Skills/Skill{}", skill->ID)); });
  }
  Scenes::LoadInBackground(Defines::GameScene);
  // Gives up the frame until the scene is in, so that the flag below is set only then.
  co_await Until([] { return !Scenes::IsLoading(); });
  goBg->isLoadDone = true;
}

void ModMenu::CheckUpdateIfNeed() {
  // Only a check that passed moves this time, so one that failed may be repeated at once.
  if (TimeUtil::Timestamp() - PerRun<LastPassedCheck>().timestamp < kSecondsBetweenChecks) return;
  const ClientConfig& config = Client::Ins()->Config;
  const JObject customData{{"appId", config.VorqGameAppID},
                           {"pkgType", ClientDevice::Get().PkgType()},
                           {"udid", ClientDevice::Get().DeviceID()}};
  UpdateManager::Ins()->CheckUpdate(config.CheckUpdateURL, customData, this);
}

void ModMenu::OnApplicationPause(bool paused) {
  // On the way back to the foreground. The test for 0 leaves the first check to the start.
  if (!paused && PerRun<LastPassedCheck>().timestamp != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnPassUpdate() {
  // Noted before the restart, which it outlives, so that the restarted game does not check again
  // at once.
  PerRun<LastPassedCheck>().timestamp = TimeUtil::Timestamp();
  if (std::exchange(hasPatch, false)) Client::Ins()->RestartGame();
}

void ModMenu::OnFindMainUpdate(const std::string& /*info*/) { UpdateManager::Ins()->GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  Log::Info("Find patch: {}, {}", OutsideText(info), size);
  // Set before the call, so that it already holds if the pass is reported from within it.
  hasPatch = true;
  UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Log::Error("热更新出错: {}", error); }

const ComponentType<ModMenu> kModMenu("ModMenu");

}  // namespace UI
