// Each value of a save in turn is damaged. The game must start, show its boards, and lose no more than that one thing.
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "engine/storage/preferences.h"
#include "framework/save_store/ciphers.h"
#include "soak/soak_test.h"

namespace Drive {
namespace {

using namespace VorqPlugin;

std::string FirstHalf(const std::string& text) { return text.substr(0, text.size() / 2); }

// Nothing for the few values that are stored in the clear.
std::optional<std::string> Deciphered(const std::string& stored) {
  try {
    return AESUtil::DefaultDecrypt(stored);
  } catch (const CipherException&) {
    return std::nullopt;
  }
}

// The last three get past the cipher and reach the code that reads the value.
std::vector<std::string> DamagedForms(const std::string& stored) {
  return {FirstHalf(stored),
          "",
          "\x01garbage\xff",
          AESUtil::DefaultEncrypt(FirstHalf(Deciphered(stored).value_or(stored))),
          AESUtil::DefaultEncrypt("-7"),
          AESUtil::DefaultEncrypt("2147483647")};
}

class DamageTest : public SoakTest {
 protected:
  void StartAndLookAround(const Save& save) {
    QuitAndWriteSave(save);
    Reopen();
    driver->StartPastTutorial();
    // A stamp that was cut short is a time long ago.
    if (IsShown("OffLineRewardDialog")) Play("back\nwait 0.5");
    for (const char* item : {"MenuButton", "MenuButton (1)", "MenuButton (3)", "MenuButton (4)", "MenuButton (2)"}) {
      Play(fmt::format("tap MenuButtons/{}", item));
    }
    Play("tap Task\nwait 0.1\nback\nwait 0.3");
    for (const char* screen : {"MazeBoard", "PVPStartDialog", "PVPFightBoard"}) {
      OpenSample(screen);
      Play("wait 0.1");
      GameClient::Client::Ins()->Game->BackToNormal();
      Play("wait 0.1");
    }
    Play("tap Trials\nwait 0.1");
  }
};

TEST_F(DamageTest, OneDamagedValueCostsNoOther) {
  StartLateGame();
  Play(
      "tap MenuButton\ntap RewardBox/Ten\nwait 2\nrestart\nopen MazeBoard\nrestart\nopen PVPStartDialog\nrestart\nopen "
      "PVEBoard");
  const Save save = QuitAndReadSave();
  StartAndLookAround(save);
  const std::set<std::string> owned = Holdings();
  Save lasting = save;  // Some values are used up by any start.
  std::erase_if(lasting, [](const auto& value) { return !Preferences::HasKey(value.first); });

  std::vector<std::pair<std::string, std::string>> cases;
  for (const auto& [key, stored] : save) {
    for (const std::string& damaged : DamagedForms(stored)) cases.emplace_back(key, damaged);
  }
  const int count = Amount(6, std::ssize(cases));
  fmt::print("{} values; {} of {} cases\n", save.size(), count, cases.size());

  for (int i = 0; i < count; ++i) {
    std::swap(cases.at(i), cases[random.Range(i, static_cast<int>(cases.size()))]);
    const auto& [key, damaged] = cases[i];
    SCOPED_TRACE(fmt::format("{}: \"{}\" became \"{}\"", key, Deciphered(save.at(key)).value_or(save.at(key)),
                             Deciphered(damaged).value_or(damaged)));
    Save broken = save;
    broken[key] = damaged;
    ASSERT_NO_THROW(StartAndLookAround(broken));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("is damaged")));

    std::vector<std::string> lost;
    std::ranges::set_difference(owned, Holdings(), std::back_inserter(lost));
    EXPECT_THAT(lost, testing::SizeIs(testing::Le(1)));
    for (const auto& [other, stored] : lasting) {
      EXPECT_TRUE(other == key || Preferences::HasKey(other)) << "lost " << Deciphered(stored).value_or(stored);
    }
  }
}

}  // namespace
}  // namespace Drive
