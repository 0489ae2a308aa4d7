// The fixture for rules: the real client with every module and the shipped content, but no scene and no screens.
// It starts as a new player. To begin from a prepared save, write the values and Restart().
#pragma once

#include <string>
#include <vector>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"
#include "framework/json/json.h"
#include "framework/localisation/localization.h"
#include "framework/save_store/saved.h"
#include "support/engine_test.h"

namespace GameClient {

class ClientTest : public EngineTest {
 protected:
  void SetUp() override { StartClient(); }

  // Quits and starts again on the same save, `secondsAway` later.
  void Restart(int64_t secondsAway = 0);

  // Called before each start: the place to install a test's own ports.
  virtual void InstallPorts() {}

  // From the next start on, the table is `{"Columes": [...], "Values": [[...]]}` instead of the shipped one.
  void ReplaceTable(const std::string& name, const std::string& json);

  // From the next start on, no offer of the shop takes an equipment ID.
  void CloseShop() { ReplaceTable("Shop", R"({"Columes": ["ID"], "Values": []})"); }
  // From the next start on, the maze names no hero and no item.
  void EmptyTheMaze();
  // The tips shown since the last call.
  std::vector<std::string> TakeTips();

  // Moves the wall clock and lets the timers notice.
  void SkipSeconds(double seconds);

  static GameModule& Heroes() { return *Client::Ins()->Game; }
  static PlayerModule& Player() { return *Client::Ins()->Player; }
  static EquipModule& Equipment() { return *Client::Ins()->Equip; }
  static BagModule& Bag() { return *Client::Ins()->Bag; }
  static SkillModule& Skills() { return *Client::Ins()->Skill; }

  // The saved text of a key; empty when there is none.
  static std::string SavedText(std::string_view key) { return PlayerPrefsAES::GetString(key); }

  LanguageEnum language = LanguageEnum::en;

 private:
  void StartClient();

  JObject replacedTables;
  std::vector<std::string> tips;
};

}  // namespace GameClient
