/*
 * Prepares whole-game tests from two environment settings: one gives the seed for the engine
 * options and the fixture's own generator, the other scales the amount of work. The late game is
 * made by playing driver commands, changing the live client modules directly and then restarting.
 * Both save helpers end the driver before they touch the data folder, so a test has to open the
 * game again before it uses the driver or the client.
 */
#include "soak/soak_test.h"

#include <cstdlib>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "engine/assets/parse.h"

namespace Drive {
namespace {

using namespace GameClient;

// Only an unset variable gives `def`; one that is set but empty still goes to the parser.
int Setting(const char* name, int def) {
  const char* text = std::getenv(name);
  return text ? Parsed<int>(text) : def;
}

int Percentage() { return Setting("EMBERLINE_SOAK", 0); }

}  // namespace

SoakTest::SoakTest() {
  options.Seed = Setting("EMBERLINE_SOAK_SEED", 1);
  random = RandomGenerator(*options.Seed);
  Reopen();
}

// Multiplies before dividing, because a percentage below 100 divided first would be 0. Amount(5,
// 300) at 10 percent gives 3000 / 100 = 30, and with the variable unset it gives 5. The product
// has to fit in an int.
int SoakTest::Amount(int brief, int full) { return std::max(brief, full * Percentage() / 100); }

void SoakTest::StartLateGame() {
  constexpr int kFirstEnemy = 6000;
  constexpr int kLevel = 100;
  Play("set Coin 50000000\nset Exp 50000000\nset Diamond 200000");
  driver->StartPastTutorial();
  const Client& client = *Client::Ins();
  GameModule& game = *client.Game;

  std::vector<int> heroes;
  for (const auto& [id, entry] : game.BookHeroInfos) {
    if (id < kFirstEnemy) heroes.push_back(id);
  }
  // Repeats the first hero's data ID, so the roster holds duplicates whatever the random picks
  // bring. At least one hero must exist by now.
  for (int twin = 0; twin < 2; ++twin) game.AddHero(game.HeroInfos.front()->HeroDataID(), true);
  for (int i = 0; i < 12; ++i) {
    const HeroPtr hero = game.AddHero(random.Pick(heroes), true);
    hero->Grade = static_cast<GradeType>(random.Range(4, static_cast<int>(HeroInfo::MAX_Grade) + 1));
    hero->Level = hero->GetLevelLimit() - random.Range(0, 3);
    const EquipList pieces = client.Equip->DropEquips(kLevel, 2, 2);
    client.Equip->SaveEquips(pieces);
    if (const auto helmet = client.Equip->GetRecommondEquipByType({}, EquipType::Helmet)) hero->Equip(helmet);
    hero->CalcAttrDifferAndTrigger();
  }
  for (const int item : {101, 201, 301, 401, 402, 501}) client.Bag->AddItemToBag(client.Bag->ItemDatas[item], 130);
  // Advances one map at a time and stops three short of the last: from map 1 with a MaxMapID of 10
  // it sets 2 to 7.
  for (int map = game.NowHookMapID(); map < game.MaxMapID - 3;) game.SetNowHookMapID(++map);

  // Without a saved team, the game forms one.
  Play("set BattleTeam\nrestart");
  driver->StartPastTutorial();
}

SoakTest::Save SoakTest::QuitAndReadSave() {
  driver.reset();
  Save save;
  const PreferenceFile file(dataDir.Path(), save);
  return save;
}

void SoakTest::QuitAndWriteSave(const Save& save) {
  driver.reset();
  std::filesystem::remove_all(dataDir.Path());
  std::filesystem::create_directory(dataDir.Path());
  Save none;
  PreferenceFile::Keys keys;
  // Write() takes the keys beside the values, so every key of the save is listed.
  for (const auto& [key, value] : save) keys.insert(key);
  PreferenceFile(dataDir.Path(), none).Write(save, keys);
}

std::set<std::string> SoakTest::Holdings() {
  const Client& client = *Client::Ins();
  // A sorted set makes two snapshots comparable whatever the order of heroes and bag entries. A
  // piece reads the same whether worn or in the bag, so moving it changes nothing here.
  std::set<std::string> lines{
      fmt::format("coins {}", client.Player->Coin()), fmt::format("diamonds {}", client.Player->Diamond()),
      fmt::format("experience {}", client.Player->Exp()), fmt::format("map {}", client.Game->NowHookMapID())};
  for (const HeroPtr& hero : client.Game->HeroInfos) {
    lines.insert(fmt::format("hero {}: {} at level {}, grade {}", hero->HeroInfoID, hero->HeroDataID(), hero->Level,
                             static_cast<int>(hero->Grade)));
    for (const EquipPtr& piece : hero->EquipInfos) {
      if (piece) lines.insert(fmt::format("piece {}", piece->ID));
    }
  }
  for (const BagItemPtr& entry : client.Bag->Bags) {
    lines.insert(entry->Piece ? fmt::format("piece {}", entry->Piece->ID)
                              : fmt::format("item {}: {}", entry->ItemData->ID, entry->Amount));
  }
  return lines;
}

}  // namespace Drive
