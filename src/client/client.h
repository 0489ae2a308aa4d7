// The one object that owns the game's state. Everything reaches the modules through it:
// `Client::Ins()->Player->AddCoin(5)`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/client_config.h"
#include "engine/scene/component.h"

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class EquipModule;
class GameModule;
class SkillModule;
class BagModule;
class PlayerModule;
class TaskModule;
class PVPModule;
class PVEModule;
class FetterModule;
class PrizeModule;
class ShopModule;
class MazeModule;
class GuideModule;
class WordFilterModule;

class Client : public Component {
 public:
  // Makes the object "Client", which survives scene loads, and loads the configuration.
  static Client& Create();
  // Null before creation and after destruction.
  static Handle<Client> Ins() { return instance; }
  static bool IsInited();

  // Creates the modules, hands them the tables one after another, tells all that they are ready, and calls `done`.
  // IsInited() turns true after that.
  void Init(std::function<void()> done = {});

  // Creates a module, keeps it in `field` and gives it the next place in the order. For ClientModules to call.
  template <class Module>
  void AddModule(Module*& field) {
    auto module = std::make_unique<Module>();
    field = module.get();
    modList.push_back(std::move(module));
  }

  // Throws everything away and loads the start scene again.
  void RestartGame();
  void Destroy() { Object().Destroy(); }

  ClientConfig Config;

  // In the order in which they start.
  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  EquipModule* Equip = nullptr;
  GameModule* Game = nullptr;
  SkillModule* Skill = nullptr;
  BagModule* Bag = nullptr;
  PlayerModule* Player = nullptr;
  TaskModule* Task = nullptr;
  PVPModule* PVP = nullptr;
  PVEModule* PVE = nullptr;
  FetterModule* Fetter = nullptr;
  PrizeModule* Prize = nullptr;
  ShopModule* Shop = nullptr;
  MazeModule* Maze = nullptr;
  GuideModule* Guide = nullptr;
  WordFilterModule* WordFilter = nullptr;

 private:
  void FinishInit(const std::function<void()>& done);
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  static inline Handle<Client> instance;

  std::vector<std::unique_ptr<BaseModule>> modList;
  bool inited = false;
};

}  // namespace GameClient
