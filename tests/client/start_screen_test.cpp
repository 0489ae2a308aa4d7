// The whole start, from the scene "Menu".
#include "client/client.h"
#include "client/defines.h"
#include "client/player/player_module.h"
#include "client/start/mod_menu.h"
#include "engine/scene/scenes.h"
#include "support/scenario_test.h"

namespace UI {
namespace {

class StartScreen : public Drive::ScenarioTest {
 protected:
  static int RootsNamed(std::string_view name) {
    return std::ranges::count_if(Scenes::Roots(), [name](const SceneObject* root) { return root->Name() == name; });
  }
};

TEST_F(StartScreen, LeadsThroughTheLoadingScreenInEachLanguage) {
  const std::pair<std::string, std::string> titles[] = {{"en", "Emberline"}, {"zh", "余烬之路"}, {"zht", "餘燼之路"}};
  for (const auto& [language, title] : titles) {
    Reopen();
    // The script holds one command per line; the language is set first, so the wait already runs
    // in it.
    Play("set lang " + language + "\nwait 1\ntree");
    EXPECT_EQ(TextAt("Loading/Title"), title);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(Scenes::Current(), Defines::GameScene);
    Play("wait 3");
    EXPECT_FALSE(IsShown("Loading/Title"));
  }
}

TEST_F(StartScreen, APatchRestartsTheGameOnce) {
  Play("wait 4");
  const Handle<Client> first = Client::Ins();
  first->Player->AddCoin(5);
  // No patch has been found yet, so this call must leave the running client alone; the handle
  // checked below still points to it.
  ModMenu::Ins()->OnPassUpdate();
  Play("wait 0.5");
  ASSERT_TRUE(first);

  ModMenu::Ins()->OnFindPatchUpdate("news", 1);
  ModMenu::Ins()->OnPassUpdate();
  Play("wait 1");
  // The handle turns false once its client is destroyed, which shows that the restart built a new
  // one.
  EXPECT_FALSE(first);
  EXPECT_TRUE(IsShown("Loading/Title"));
  // The 10000 coins of a new player and the 5 added before the restart, read back from the save.
  EXPECT_EQ(Client::Ins()->Player->Coin(), 10005);
  EXPECT_EQ(std::pair(RootsNamed("Client"), RootsNamed("Canvas")), std::pair(1, 1));
}

}  // namespace
}  // namespace UI
