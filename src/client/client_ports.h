// What the client core asks of the layers above it.
#pragma once

#include <functional>
#include <string>

#include "client/fwd.h"
#include "client/port.h"
#include "engine/core/handle.h"

namespace GameClient {

class Client;

// Which modules the game has, and in which order.
class ClientModules : public Port<ClientModules> {
 public:
  virtual void AddModules(Client& /*client*/) {}
};

class ClientScreens : public Port<ClientScreens> {
 public:
  virtual void ShowMainBoard() {}
  // Closes everything that lies over the main board.
  virtual void BackToMainBoard() {}
  // Sends from `min` to `max` - 1 coins flying from the middle of the screen to the currency bar.
  virtual void FlyCoins(int /*min*/, int /*max*/) {}
};

class ClientBattles : public Port<ClientBattles> {
 public:
  virtual void StartIdleBattle() {}
  virtual void StartBossBattle() {}
};

enum class SoulStoneKind { Blue = 4, Purple = 5 };  // as in the "Data" cell of a soul stone

class SoulStoneDraws : public Port<SoulStoneDraws> {
 public:
  // Draws `count` heroes and adds them to the roster.
  virtual HeroList Draw(SoulStoneKind /*kind*/, int /*count*/) { return {}; }
};

class ClientAdverts : public Port<ClientAdverts> {
 public:
  // Either callback may be empty. Both are bound to their owner, as every answer across a module's edge is.
  struct Callbacks {
    Bound<> OnStart;
    Bound<bool> OnFinish;
  };

  virtual bool IsVideoReady(const std::string& /*placement*/) { return false; }
  virtual void ShowVideo(const std::string& /*placement*/, const Callbacks& /*callbacks*/) {}
  virtual void ShowInter(const std::string& /*placement*/, const Callbacks& /*callbacks*/) {}
  virtual void ShowBanner(const std::string& /*placement*/) {}
  virtual void HideBanner() {}
};

class ClientDevice : public Port<ClientDevice> {
 public:
  virtual std::string DeviceID() { return {}; }
  virtual std::string PkgType() { return {}; }
  virtual void ScheduleNotifications() {}
  virtual void ClearNotifications() {}
};

}  // namespace GameClient
