/*
 * Plays the hero and bag screens by script, with taps and pauses, then checks both what is shown
 * and the state of the modules behind it. Each test starts past the tutorial with ample coins and
 * experience, and bram is the first hero owned. Tests often arrange levels, items or gear directly
 * through the modules before they open a screen, as a page is then opened on the finished state. A
 * few go on through a restart, after which heroes must be looked up again by ID. The bag tests add
 * a helper that puts a stack in the bag and opens it.
 */
#include <map>
#include <ranges>
#include <set>

#include "battle/figures/components.h"
#include "battle/game_info_normal.h"
#include "battle/game_manager.h"
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"
#include "drive/objects.h"
#include "engine/core/strings.h"
#include "engine/time/time.h"
#include "engine/ui/input.h"
#include "framework/util/simple_scroller.h"
#include "host/video_network.h"
#include "screens/main/bag/item_info_dialog.h"
#include "screens/main/heroes/grade_page.h"
#include "screens/main/heroes/hero_detail_board.h"
#include "screens/main/heroes/hero_dialogs.h"
#include "screens/main/heroes/hero_lists.h"
#include "support/scenario_test.h"

namespace Drive {
namespace {

using namespace UI;
using testing::HasSubstr;

constexpr int kBram = 1001;
// Far above the prices charged here, so a test can subtract one price from it and compare the
// exact remainder.
constexpr int kPlenty = 100'000'000;

class HeroScreensTest : public ScenarioTest {
 protected:
  // Also called by hand after a Reopen, to refill the purse and to point bram at the new session's
  // hero instead of the former one's.
  void SetUp() override {
    Play(fmt::format("set Coin {0}\nset Exp {0}", kPlenty));
    driver->StartPastTutorial();
    bram = Heroes().HeroInfos.front();
  }

  // These ask Client::Ins() on each call, so they follow the client across a Reopen. A HeroPtr
  // kept from before does not.
  static GameModule& Heroes() { return *Client::Ins()->Game; }
  static PlayerModule& Player() { return *Client::Ins()->Player; }
  static EquipModule& Gear() { return *Client::Ins()->Equip; }
  static BagModule& Bag() { return *Client::Ins()->Bag; }

  // Each tap is followed by a pause, so that none counts as half of a double tap.
  void Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) Play(fmt::format("tap {}\nwait 0.5", path));
  }
  // A cell is named by the hero's place in HeroInfos, so the third hero is cell 2. The place is
  // looked up on each call, because adding or using up heroes shifts it. The hero must still be in
  // the list: a missing one gives the number just past the last cell.
  void TapHero(const HeroPtr& hero) {
    const HeroList& heroes = Heroes().HeroInfos;
    Tap({fmt::format("Scroller_CellGroupPrefab/{}", std::ranges::find(heroes, hero) - heroes.begin())});
  }
  void OpenBoard() {
    Tap({"MenuButton (1)"});
    TapHero(bram);
  }
  std::string Tip() const { return TextAt("CommonTip"); }

  // Draws gear of this level until a helmet comes, and saves only that one; the other draws never
  // reach the bag through here. The piece returned is the one saved, so tests can compare it with
  // what a hero wears.
  static EquipPtr GiveHelmet(int level) {
    constexpr int kMostDraws = 1000;  // One slot in six: a thousand misses in a row is a broken draw.
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const EquipPtr piece = Gear().DropEquip(level, 0, 0);
      if (piece->Pos() != EquipType::Helmet) continue;
      Gear().SaveEquip(piece);
      return piece;
    }
    throw std::runtime_error("no helmet is ever dropped");
  }

  HeroPtr bram;
};

TEST_F(HeroScreensTest, ListsRememberTheirFilterAndTheBookOnlyShows) {
  // Going to another page and back is what puts the remembered filter to the test.
  Tap({"MenuButton (1)", "Filter/Ice", "MenuButton (2)", "MenuButton (1)"});
  EXPECT_EQ(HeroPage::Ins()->SimpleScroller->Count(), 1);
  EXPECT_THAT(TextAt("Scroller_CellGroupPrefab/0"), HasSubstr("Sigrun"));
  Tap({"Filter/Shadow"});
  EXPECT_TRUE(IsShown("Scroller/Empty"));

  Tap({"Tabs/Book", "Scroller_CellGroupPrefab/0"});
  EXPECT_FALSE(IsShown("BGBottom/Btn"));
  EXPECT_FALSE(IsShown("Slots"));
  Tap({"Buttons/Skill"});
  EXPECT_FALSE(IsShown("Train"));
  // The board stands on the book's first hero, so Previous wraps round to the last, and Next from
  // there returns to the first.
  Tap({"Hide", "Previous"});
  EXPECT_EQ(HeroDetailBoard::Ins()->HeroInfo, Heroes().BookSortHeros().back());
  Tap({"Next"});
  EXPECT_EQ(HeroDetailBoard::Ins()->HeroInfo, Heroes().BookSortHeros().front());
}

TEST_F(HeroScreensTest, EveryHeroCanBeReadAboutInFull) {
  Tap({"MenuButton (1)", "Tabs/Book", "Scroller_CellGroupPrefab/0"});
  // The round ends with Next, so as many rounds as the book has heroes take each in turn.
  for (size_t i = 0; i < Heroes().BookHeroInfos.size(); ++i) {
    Play(
        "tap Buttons/Profession\ntap Buttons/Passive\ntap Buttons/Skill\ntap Hide\ntap Info\nback\nwait 0.5\ntap Next");
  }
}

// Whichever kinds of bonus a talent has, each stat stands on a line of its own, with nothing around it.
TEST_F(HeroScreensTest, EveryTalentTipHasOneStatALine) {
  // The loop follows this order while Next moves the board, so both must walk the book the same
  // way from cell 0.
  const HeroList book = Heroes().BookSortHeros();
  Tap({"MenuButton (1)", "Tabs/Book", "Scroller_CellGroupPrefab/0", "Buttons/Passive"});
  for (const HeroPtr& hero : book) {
    SCOPED_TRACE(hero->Data->Name);
    std::vector<std::string> stats;
    for (const std::string& part : {hero->PassiveAttr.ToString(), hero->PassiveExtraAttr.ToString()}) {
      for (const std::string_view line : Engine::Split(part, '\n')) {
        // A hero with one kind of bonus has an empty text for the other, which must not count as a
        // line.
        if (!line.empty()) stats.emplace_back(line);
      }
    }
    std::istringstream shown(TextAt("txtPassiveSkill"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(shown, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The first line shown is not a stat and is skipped, which is why the text must not be empty.
    // A blank line between two stats would be an extra element and fail the comparison.
    EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()), stats);
    Tap({"Next", "Buttons/Passive"});
  }
}

TEST_F(HeroScreensTest, ATalentOfTwoKindsOfBonusKeepsThemApart) {
  const HeroList book = Heroes().BookSortHeros();
  // Only a hero with both kinds can show them run together. The iterator's distance from the start
  // is also the number of the cell to tap.
  const auto both = std::ranges::find_if(book, [](const HeroPtr& hero) {
    return !hero->PassiveAttr.ToString().empty() && !hero->PassiveExtraAttr.ToString().empty();
  });
  ASSERT_NE(both, book.end());
  Tap({"MenuButton (1)", "Tabs/Book", fmt::format("Scroller_CellGroupPrefab/{}", both - book.begin()),
       "Buttons/Passive"});

  const std::string bonus = (*both)->PassiveAttr.ToString();
  const std::string extra = (*both)->PassiveExtraAttr.ToString();
  const std::string shown = TextAt("txtPassiveSkill");
  EXPECT_THAT(shown, HasSubstr(bonus));
  EXPECT_THAT(shown, HasSubstr(extra));
  // Joined without a break, "A 1" and "B 2" would read "A 1B 2", which holds both texts and so
  // passes the two checks above.
  EXPECT_THAT(shown, testing::Not(HasSubstr(bonus + extra)));
}

TEST_F(HeroScreensTest, LevellingChargesItsPriceAndIsSaved) {
  OpenBoard();
  // The entry at 1 is the price of going from level 1 to level 2.
  const HeroUpLevelData price = *Heroes().HeroUpLevelDatas[1];
  const int health = bram->NowAttr.HP;
  // A short wait, as the floating gain is read below and does not stay.
  Play("tap Btn/UpLevel\nwait 0.1");
  EXPECT_EQ(TextAt("txtLevel"), "2");
  EXPECT_EQ(Player().Coin(), kPlenty - price.CostCoin);
  EXPECT_EQ(Player().Exp(), kPlenty - price.CostExp);
  EXPECT_EQ(TextAt("HUDText_Attr"), fmt::format("Health {}", bram->NowAttr.HP - health));

  Player().SetCoin(0);
  Tap({"Btn/UpLevel"});
  EXPECT_THAT(Tip(), HasSubstr("Not enough coins"));
  // Reopen loads the heroes anew, so the ID is kept rather than the pointer. Level 2 afterwards
  // shows that the paid level was saved and the refused one was not given.
  const int id = bram->HeroInfoID;
  Reopen();
  driver->StartPastTutorial();
  EXPECT_EQ(Heroes().GetMyHeroInfo(id)->Level, 2);
}

// Quick taps float their gains one after another, never two over each other, and the level over the hero's head on
// the road follows at once rather than at the next fight.
TEST_F(HeroScreensTest, QuickLevelUpsFloatTheirGainsInTurnAndShowOverTheHeroAtOnce) {
  const auto floating = [] {
    std::vector<Rect> shown;
    for (SceneObject* number : FindAll("HUDText_Attr")) {
      for (Text* text : number->GetComponentsInChildren<Text>()) {
        // The length of the world x axis is the scale of the text, which turns its own size into
        // world units. Half of that is taken off the position to get from the centre to the corner
        // of the box.
        const Vec2 axis = text->Object().ToWorld().x;
        const Vec2 size = text->TextSize() * std::hypot(axis.x, axis.y);
        shown.push_back({Vec2(text->Object().Position()) - size * 0.5f, size});
      }
    }
    return shown;
  };
  // Of a line's height. A line's box has room above and below its letters, and one that follows another catches up a
  // little as the first slows, so their boxes touch while their letters stay apart.
  constexpr float kTouching = 0.3f;
  OpenBoard();
  // Four taps take level 1 to 5, each coming before the gain of the one before has gone.
  Play("tap Btn/UpLevel\nwait 0.05\ntap Btn/UpLevel\nwait 0.05\ntap Btn/UpLevel\nwait 0.05\ntap Btn/UpLevel");
  ASSERT_EQ(bram->Level, 5);
  size_t mostAtOnce = 0;
  // 150 steps of 0.02 watch three seconds of floating.
  for (int frame = 0; frame < 150; ++frame) {
    Play("wait 0.02");
    const std::vector<Rect> shown = floating();
    mostAtOnce = std::max(mostAtOnce, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Only the height of the overlap counts: two boxes 20 high may share at most 6.
        const Rect both = shown[i].Intersection(shown[j]);
        EXPECT_LE(both.size.y, kTouching * shown[i].size.y) << "at frame " << frame;
      }
    }
  }
  // Without this the loop would pass with no number shown at all.
  EXPECT_GE(mostAtOnce, 1u);

  Play("back\nwait 0.3");
  std::vector<std::string> levels;
  for (SceneObject* bar : FindAll("HeroHUD")) levels.push_back(TextOf(*bar));
  EXPECT_THAT(levels, testing::Contains("5"));
}

TEST_F(HeroScreensTest, TheLevelLimitLeadsToGradingUp) {
  const HeroList twins{Heroes().AddHero(kBram, false), Heroes().AddHero(kBram, false), Heroes().AddHero(kBram, false)};
  // One below the limit, so a single tap reaches it and the level button gives way to the grade
  // button.
  bram->Level = bram->GetLevelLimit() - 1;
  OpenBoard();
  Tap({"Btn/UpLevel"});
  EXPECT_FALSE(IsShown("Btn/UpLevel"));
  Tap({"Btn/UpGrade"});
  const GradePage& page = *GradePage::Ins();
  ASSERT_EQ(page.MainHeroInfo, bram);

  TapHero(Heroes().HeroInfos.at(1));
  EXPECT_THAT(Tip(), HasSubstr("can't be used"));
  // The grade takes two materials: the first two twins fill the places and the third is turned
  // away.
  for (const HeroPtr& twin : twins) TapHero(twin);
  EXPECT_THAT(Tip(), HasSubstr("enough heroes"));
  // Tapping a chosen twin takes him out again, which leaves one material and hides the button. The
  // third twin then fills the gap, so the second and third are used up and the first is kept.
  TapHero(twins[0]);
  EXPECT_FALSE(IsShown("goItemsParent/UpGrade"));
  TapHero(twins[2]);

  // Thinking better of it loses neither the heroes nor the choice.
  Tap({"goItemsParent/UpGrade", "HeroUpGradeInfoDialog/Content/Close", "goItemsParent/UpGrade"});
  // Bram, one other hero and three twins: opening and closing the dialog has used nobody up. The
  // grade then takes two and leaves three.
  EXPECT_EQ(Heroes().HeroInfos.size(), 5u);
  Tap({"Bottom/GreenButton"});
  EXPECT_EQ(bram->Grade, GradeType::Blue);
  EXPECT_EQ(page.SimpleScroller->Count(), 3);
  EXPECT_TRUE(Heroes().GetMyHeroInfo(twins[0]->HeroInfoID));
  EXPECT_FALSE(page.MainHeroInfo);
  EXPECT_TRUE(IsShown("Stage/goEffect"));

  // A hero at the highest grade cannot be chosen as the main hero.
  Heroes().HeroInfos.front()->Grade = HeroInfo::MAX_Grade;
  TapHero(bram);
  EXPECT_FALSE(page.MainHeroInfo);
}

// The heroes used up in a grade-up leave the road at once, as if they had been taken out of the line-up, while the
// wave goes on; those left keep their places, and when the whole team is used up the team that takes its place walks
// on.
TEST_F(HeroScreensTest, HeroesUsedUpInAGradeUpLeaveTheRoadAtOnce) {
  // Positions in the cast: Bram, Sigrun, then Bram's two twins, whom Bram takes as his materials, and a third twin.
  const struct {
    std::string_view name;
    std::vector<int> team;
    // Cast members 2 and 3 are used up, so {2, 1, 3} keeps only 1 and {3, 4, 2} keeps only 4. {2,
    // 3} keeps nobody, and its 2 counts the team that walks on instead.
    size_t standing;  // how many of the team are left
  } cases[] = {
      {"a material beside its main hero", {0, 2}, 1},
      {"materials on both sides of another hero", {2, 1, 3}, 1},
      {"the whole team", {2, 3}, 2},
      {"all but one", {3, 4, 2}, 1},
  };
  for (const auto& [name, team, standing] : cases) {
    SCOPED_TRACE(name);
    // Each case has a save of its own, so the heroes graded and used up in one do not turn up in
    // the next.
    options.DataDir = dataDir.Path() / name;
    Reopen();
    SetUp();
    HeroList cast{bram, Heroes().HeroInfos.at(1)};
    for (int twin = 0; twin < 3; ++twin) cast.push_back(Heroes().AddHero(kBram, false));
    Heroes().BattleTeam.Clear();
    for (const int member : team) Heroes().BattleTeam.AddMember(cast.at(member));
    // The team is saved before the restart, so that the road begins with it.
    Heroes().BattleTeam.Save(GameModule::BattleTeamKey);
    std::vector<int> ids;
    for (const HeroPtr& hero : cast) ids.push_back(hero->HeroInfoID);
    Play("restart");
    driver->StartPastTutorial();
    const auto hero = [&](int at) { return Heroes().GetMyHeroInfo(ids.at(at)); };
    Play("wait 5");

    // The reference is held through the grade-up: its address is compared later to show that the
    // same fight goes on.
    const Game::GameInfoNormal& road = dynamic_cast<const Game::GameInfoNormal&>(*Game::GameManager::GameInfo());
    const auto figures = [&] {
      std::map<int, Game::Character*> shown;
      for (const auto& figure : road.MyTeam.Members()) {
        // A figure that is switched off may still be in the list, so only active ones count as on
        // the road.
        if (figure->Object().IsActive()) shown[figure->HeroInfo->HeroInfoID] = figure.Get();
      }
      return shown;
    };
    const auto before = figures();
    const int waves = road.Waves;

    Tap({"MenuButton (1)", "HeroManagerPage/Tabs/Grade"});
    for (const int at : {0, 2, 3}) TapHero(hero(at));
    Tap({"goItemsParent/UpGrade", "Bottom/GreenButton", "MenuButton (2)"});
    ASSERT_EQ(hero(0)->Grade, GradeType::Blue);

    // Taken from the line-up after the grade-up, so it also fits the case where a new team has
    // stepped in.
    std::set<int> expected;
    for (const HeroPtr& member : Heroes().BattleTeam.Members()) expected.insert(member->HeroInfoID);
    const auto after = figures();
    EXPECT_EQ(expected.size(), standing);
    EXPECT_EQ(std::set<int>(std::views::keys(after).begin(), std::views::keys(after).end()), expected);
    for (const auto& [id, figure] : after) {
      if (before.contains(id)) {
        EXPECT_EQ(figure, before.at(id)) << "a hero who stays is not sent on again";
      }
    }
    EXPECT_EQ(FindAll("HeroHUD").size(), standing) << "no bar is left over a hero who has gone";
    EXPECT_EQ(Game::GameManager::GameInfo(), &road) << "the fight goes on";
    EXPECT_GE(road.Waves, waves);
    const int now = road.Waves;
    EXPECT_TRUE(driver->RunUntil([&] { return road.Waves > now; }, 30)) << "those left beat the next wave";
  }
}

TEST_F(HeroScreensTest, SlotsPutOnChangeAndTakeOff) {
  const EquipPtr weak = GiveHelmet(1);
  const EquipPtr strong = GiveHelmet(60);
  // A reference to the slot itself, so each check below reads what the hero wears at that moment.
  const EquipPtr& worn = bram->GetTypeEquip(EquipType::Helmet);
  OpenBoard();
  // No shoes are in the bag, so there is nothing to choose from and no dialog opens.
  Tap({"Slots/Shoe"});
  EXPECT_FALSE(IsShown("SelectEquipDialog"));

  Tap({"Slots/Helmet", "SelectEquipItem/Equip"});
  EXPECT_EQ(worn, weak);
  Tap({"Slots/Helmet", "Bottom/Change", "SelectEquipItem/EquipItem", "Bottom/Equip"});
  EXPECT_EQ(worn, strong);
  EXPECT_TRUE(HeroDetailBoard::Ins()->IsOnTop());

  // This button puts on the best gear: with the strong helmet worn it changes nothing, and with
  // the slot empty it picks the strong one over the weak.
  Tap({"Btn/RedButton"});
  EXPECT_EQ(worn, strong);
  Tap({"Slots/Helmet", "Bottom/UnEquip"});
  EXPECT_TRUE(strong->IsInBag());
  Tap({"Btn/RedButton"});
  EXPECT_EQ(worn, strong);
  Tap({"Btn/UnEquip"});
  EXPECT_FALSE(worn);
  EXPECT_FALSE(IsShown("Slots/Helmet/EquipItem"));
}

TEST_F(HeroScreensTest, ASkillRisesByCoinsVideoAndDiamonds) {
  SkillInfo& skill = *bram->SkillInfos().front();
  skill.Level = 7;
  // Read before the tap, as the cost is asked of the skill at its present level.
  const int price = skill.UpLevelCost();
  OpenBoard();
  Tap({"Buttons/Skill", "Train", "Paid/YellowButton"});
  EXPECT_EQ(Player().Coin(), kPlenty - price);

  Tap({"Video/BlueButton"});
  // One second longer than the video, so that its reward has been given.
  Play(fmt::format("wait {}", Host::VideoNetwork::VideoSeconds + 1));
  // The coins and the video together carry level 7 to 10, where the next step is a rank and costs
  // diamonds.
  EXPECT_EQ(skill.Level, 10);
  EXPECT_EQ(TextAt("goSkill/SkillItem/Train"), "Rank up");

  // One diamond short must leave the rank alone; the exact price must be enough.
  Player().SetDiamond(skill.UpRankCost() - 1);
  Tap({"Paid/YellowButton"});
  EXPECT_EQ(skill.Rank, 0);
  Player().SetDiamond(skill.UpRankCost());
  Tap({"Paid/YellowButton"});
  EXPECT_EQ(skill.Rank, 1);

  // At the highest level neither way does anything: the coins still lack only the first price, and
  // no video starts.
  skill.Level = SkillModule::MAX_SKILL_LEVEL;
  Tap({"Paid/YellowButton", "Video/BlueButton"});
  EXPECT_EQ(Player().Coin(), kPlenty - price);
  EXPECT_FALSE(IsShown("VideoSheet"));
}

TEST_F(HeroScreensTest, HoldingASkillShowsItsNextLevel) {
  OpenBoard();
  Tap({"Buttons/Skill"});
  const Vec2 row = FindTapPoint("goSkill/SkillItem");
  Input::PointerDown(row);
  // The detail must still be hidden after 0.4 seconds and shown by 0.6, so a plain tap does not
  // bring it up.
  Play("wait 0.4");
  EXPECT_FALSE(IsShown("SkillItem/Detail"));
  Play("wait 0.2");
  EXPECT_THAT(TextAt("SkillItem/Detail"), HasSubstr("Lv.2"));
  Input::PointerUp(row);
  Play("wait 0.1");
  EXPECT_FALSE(IsShown("SkillItem/Detail"));
}

TEST_F(HeroScreensTest, TheStageDialogHoldsTheGameStill) {
  HeroLvUpDialog::Show(bram);
  EXPECT_EQ(Time::Scale(), 0);
  Play("back");
  EXPECT_EQ(Time::Scale(), 1);
}

class BagScreensTest : public HeroScreensTest {
 protected:
  static constexpr int kCoinPouch = 101;
  static constexpr int kSoulStone = 401;
  static constexpr int kGearBox = 501;

  // The cell is tapped by name and not by number, so the stack should be the only one on the page.
  void OpenStack(int itemID, int amount) {
    Bag().AddItemToBag(ItemAmount(itemID, amount));
    Tap({"MenuButton (3)", "Scroller_CellGroupPrefab/BagItem"});
  }
};

TEST_F(BagScreensTest, ADoubleTapSellsOnce) {
  const EquipPtr piece = GiveHelmet(3);
  Tap({"MenuButton (3)", "Tabs/Item"});
  EXPECT_TRUE(IsShown("Scroller/Empty"));
  Tap({"Tabs/Equip", "Scroller_CellGroupPrefab/BagItem"});
  // Found once, before the first press, since the button goes away with the sale. The two presses
  // then follow with no pause between them.
  const Vec2 sell = FindTapPoint("Bottom/Sell");
  for (int i = 0; i < 2; ++i) {
    Input::PointerDown(sell);
    Input::PointerUp(sell);
  }
  Play("wait 0.1");
  // Multiplied before it is halved, so a score of 5 brings 7 coins. A second sale would add the
  // sum again.
  EXPECT_EQ(Player().Coin(), kPlenty + piece->Score() * 3 / 2);
  EXPECT_TRUE(IsShown("Scroller/Empty"));
}

TEST_F(BagScreensTest, TheStepperStaysInRangeAndUsesWhatItShows) {
  OpenStack(kCoinPouch, 25);
  // At 5, taking off ten would pass below the range, so the amount stays. Using 4 of 25 leaves 21
  // and keeps the 4; using 20 of 21 leaves "20/1", more than there is, so the next Use is refused
  // until Max brings the amount down to 1.
  const std::pair<const char*, const char*> steps[] = {{"Max", "25/25"},   {"AddOne", "25/25"}, {"SubTen", "15/25"},
                                                       {"SubTen", "5/25"}, {"SubTen", "5/25"},  {"SubOne", "4/25"},
                                                       {"Use", "4/21"},    {"Max", "21/21"},    {"SubOne", "20/21"},
                                                       {"Use", "20/1"},    {"Use", "20/1"}};
  for (const auto& [button, amount] : steps) {
    Tap({button});
    EXPECT_EQ(TextAt("Stepper/Amount"), amount) << button;
  }
  EXPECT_THAT(Tip(), HasSubstr("can't use"));
  Tap({"Max", "Use"});
  EXPECT_FALSE(IsShown("ItemInfoDialog"));
  // 4, 20 and 1 pouches were used, so all 25 have paid out and the refused Use paid nothing.
  EXPECT_EQ(Player().Coin(), kPlenty + 25 * Bag().ItemDatas[kCoinPouch]->DataNumber().value());
}

TEST_F(BagScreensTest, BoxesAndStonesShowWhatTheyGave) {
  OpenStack(kGearBox, 1);
  // The piece from this box is sold, so that the count at the end sees only the three from the
  // later boxes.
  Tap({"Use", "Bottom/Sell", "MenuButton (2)"});

  OpenStack(kSoulStone, 130);
  // A hero costs 60 stones, so 130 are enough for two and leave 10. The two heroes owned at the
  // start become four.
  EXPECT_EQ(TextAt("Stepper/Amount"), "1/2");
  Tap({"Max", "Use"});
  EXPECT_EQ(Bag().FindItemByID(kSoulStone)->Amount, 10);
  EXPECT_EQ(Heroes().HeroInfos.size(), 4u);
  EXPECT_FALSE(IsShown("ItemInfoDialog"));
  EXPECT_TRUE(IsShown("GetHeroRewardDialog"));

  Tap({"GetHeroRewardDialog(Clone)/Content/Bottom/GreenButton", "MenuButton (2)"});
  // The leftover stones go first, so that the cell OpenStack taps is that of the boxes.
  Bag().RemoveItemFromBag(*Bag().ItemDatas[kSoulStone], 10);
  OpenStack(kGearBox, 3);
  Tap({"Max", "Use"});
  EXPECT_THAT(FindAll("GetRewardDialog(Clone)/Content/Above/Paper/simpleScroller/ViewPort/Content/"
                      "simpleScroller_CellGroupPrefab(Clone)/RewardItem(Clone)/equipItem"),
              testing::SizeIs(3));
  EXPECT_EQ(Bag().GetEquipsInBag().size(), 3u);
}

TEST_F(BagScreensTest, ThePictureOfARewardCannotBeUsed) {
  // This item is made only to be shown and is not a stack in the bag, so the dialog must offer no
  // Use button.
  ItemInfoDialog::Show(std::make_shared<BagItemInfo>(Bag().GetDiamondItem(500)));
  EXPECT_FALSE(IsShown("Bottom/Use"));
}

}  // namespace
}  // namespace Drive
