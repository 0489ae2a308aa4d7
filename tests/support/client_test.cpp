/*
 * Starts the real client on the base fixture's engine and lets a test swap content tables, restart
 * and collect tips. Replacements wait in a map until the next start, which merges them into the
 * shipped data before the client is created. Nothing clears that map or the tips on a restart, so
 * both carry over.
 */
#include "support/client_test.h"

#include "app/modules.h"
#include "client/start/l_string.h"
#include "client/tips/show_tip.h"
#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "engine/time/wall_clock.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

constexpr int kLongestStartInFrames = 60;

class TipRecorder : public TipDisplay {
 public:
  explicit TipRecorder(std::vector<std::string>& tips) : tips(tips) {}
  void Show(const std::string& text) override { tips.push_back(text); }

 private:
  std::vector<std::string>& tips;
};

}  // namespace

void ClientTest::StartClient() {
  App::WireModules();
  TipDisplay::Install<TipRecorder>(tips);
  // Runs before the client is created, so a test's ports are there when Init() runs.
  InstallPorts();
  LString::Load(language);

  if (replacedTables.Count() > 0) {
    const std::string file = Localization::ConvertAssetPath("Data.json");
    // Reads the shipped file afresh at each start, so the replacements are laid over unchanged
    // content.
    JObject data = JObject::Parse(ReadFile(options.ContentDir / "resources" / file).value()).value();
    for (const std::string& name : replacedTables.Keys()) data.Set(name, replacedTables[name]);
    Resources::Provide(file, data.ToString());
  }

  Client::Create().Init();
  // With services, the start waits a while for their answers, on the game's clock: that clock must not outrun the
  // real one, or a busy machine would answer too late.
  if (!options.ServicesUrl.empty()) {
    ASSERT_TRUE(RunUntilHeard([] { return Client::IsInited(); }));
    return;
  }
  // Gives up after 60 frames, which is one second of game time.
  for (int frame = 0; frame < kLongestStartInFrames && !Client::IsInited(); ++frame) RunFrames();
  ASSERT_TRUE(Client::IsInited());
}

void ClientTest::Restart(int64_t secondsAway) {
  RestartEngine(secondsAway);
  StartClient();
}

void ClientTest::ReplaceTable(const std::string& name, const std::string& json) {
  replacedTables.Set(name, JObject::Parse(json).value());
}

std::vector<std::string> ClientTest::TakeTips() { return std::exchange(tips, {}); }

void ClientTest::EmptyTheMaze() {
  ReplaceTable("MazeMap", R"({"Columes": ["ID", "Floor", "Map", "MapParam"], "Values": [[1, 1, "0", "0"]]})");
  for (const char* table : {"MazeBattleParam", "MazeReward", "MazeRandomEvent", "MazeTravel"}) {
    ReplaceTable(table, R"({"Columes": ["ID"], "Values": []})");
  }
}

void ClientTest::SkipSeconds(double seconds) {
  constexpr double kTimerPass = 1.1;
  // Splits the skip so that the last 1.1 seconds pass as one engine step: 10 seconds become 8.9 on
  // the clock and a step of 1.1. Below 1.1 the first part would be negative.
  WallClock::Advance(seconds - kTimerPass);
  runtime->Step(kTimerPass);
}

}  // namespace GameClient
