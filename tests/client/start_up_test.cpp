#include "client/client_ports.h"
#include "client/start/l_string.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using namespace testing;

struct Journal {
  std::vector<std::string> lines;
  std::function<void()> answer;
};

struct PromptModule : BaseModule {
  void InitJsonLiteDB(const JsonLiteDB&) override { PerRun<Journal>().lines.push_back("init"); }
  void Ready() override { PerRun<Journal>().lines.push_back("ready"); }
  void Destroy() override { PerRun<Journal>().lines.push_back("destroy"); }
};

// Keeps the callback instead of calling it, so the start stands still until the test runs the
// journal's answer.
struct SlowModule : BaseModule {
  void Init(const JsonLiteDB&, std::function<void()> done) override { PerRun<Journal>().answer = done; }
};

// The slow module sits between two prompt ones, so a second "init" in the journal proves that the
// start went on past it.
struct ThreeModules : ClientModules {
  void AddModules(Client& client) override {
    client.AddModule(prompt);
    client.AddModule(slow);
    client.AddModule(prompt);
  }
  PromptModule* prompt = nullptr;
  SlowModule* slow = nullptr;
};

struct RecordingDevice : ClientDevice {
  void ScheduleNotifications() override { PerRun<Journal>().lines.push_back("schedule"); }
  void ClearNotifications() override { PerRun<Journal>().lines.push_back("clear"); }
};

class ClientStart : public EngineTest {
 protected:
  ClientStart() {
    ClientModules::Install<ThreeModules>();
    ClientDevice::Install<RecordingDevice>();
    // The callback has to run before IsInited turns true; otherwise the journal reads "too early"
    // instead of "done".
    Client::Create().Init([this] { journal.lines.push_back(Client::IsInited() ? "too early" : "done"); });
  }

  void PauseAndResume() {
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  }

  Journal& journal = PerRun<Journal>();
};

TEST_F(ClientStart, WaitsForEachModuleAndIgnoresPausesMeanwhile) {
  PauseAndResume();
  // Only the first module has been initialized, and the pause before the answer has added neither
  // "schedule" nor "clear".
  EXPECT_THAT(journal.lines, ElementsAre("init"));
  EXPECT_FALSE(Client::IsInited());

  journal.answer();
  EXPECT_TRUE(Client::IsInited());
  PauseAndResume();
  Client::Ins()->Object().Destroy();
  RunFrames();
  EXPECT_THAT(journal.lines,
              ElementsAre("init", "init", "ready", "ready", "done", "schedule", "clear", "destroy", "destroy"));
  EXPECT_FALSE(Client::Ins());
}

// The journal outlives the client and still holds the callback, so calling it late must reach no
// destroyed module.
TEST_F(ClientStart, AnAnswerThatComesAfterTheClientIsGoneDoesNothing) {
  Client::Ins()->Object().Destroy();
  RunFrames();
  journal.lines.clear();
  journal.answer();
  EXPECT_THAT(journal.lines, IsEmpty());
}

using StartLanguage = EngineTest;

// Each case gives the saved value, the device's locale and the result. A saved "FR" is honoured in
// any case of letters, while a French device gets English. A script in the locale outranks its
// region, so zh-Hans-HK is simplified, and "zha" must not match as "zh".
TEST_F(StartLanguage, IsTheSavedOneElseTheDevicesElseEnglish) {
  using enum LanguageEnum;
  const std::tuple<std::string, std::string, LanguageEnum> cases[] = {
      {"", "fr_FR", en},
      {"", "zh_TW", zht},
      {"nonsense", "zh_CN", zh},
      {"FR", "zh_CN", fr},
      // The game is written in Chinese of both scripts and in English, which any other language falls back to.
      {"", "zh-Hans-CN", zh},
      {"", "zh_SG.UTF-8", zh},
      {"", "zh-Hans-HK", zh},
      {"", "zh-Hant-TW", zht},
      {"", "zh_HK.UTF-8", zht},
      {"", "zh-MO", zht},
      {"", "en-GB", en},
      {"", "pt_BR", en},
      {"", "ja_JP", en},
      {"", "C", en},
      {"", "zha_CN", en}};
  for (const auto& [saved, locale, language] : cases) {
    options.DeviceLocale = locale;
    RestartEngine();
    WriteSaved("lang", saved);
    EXPECT_EQ(LString::ChooseLanguage(), language) << saved << " on " << locale;
  }
}

TEST_F(StartLanguage, FromTheCommandLineHoldsUntilThePlayerPicksAnother) {
  WriteSaved("lang", std::string("en"));
  options.Language = "zh";
  RestartEngine();
  EXPECT_EQ(LString::ChooseLanguage(), LanguageEnum::zh);
  // A value saved before the start loses to the command line, but one written after it wins.
  WriteSaved("lang", std::string("zht"));
  EXPECT_EQ(LString::ChooseLanguage(), LanguageEnum::zht);
}

}  // namespace
}  // namespace GameClient
