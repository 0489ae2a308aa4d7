#include "engine/storage/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/time/wall_clock.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"
#include "support/ordinary_user.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, AKilledProcessLeavesTheEndOfAWholeFrame) {
  constexpr int kKeys = 40;
  // On a busy machine the delays go on growing until the child has lived to save a frame.
  for (int kill = 1; kill <= (Preferences::GetInt("0") > 0 ? 12 : 60); ++kill) {
    runtime.reset();
    const pid_t child = fork();
    if (child == 0) {
      Runtime doomed(options);
      for (int frame = Preferences::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) Preferences::SetInt(std::to_string(key), frame);
        doomed.Step(kFrame);
      }
    }
    usleep(kill * kill * 1700);  // The early ones fall into the opening of the file.
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    runtime.emplace(options);
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(Preferences::GetInt(std::to_string(key)), Preferences::GetInt("0"));
  }
  EXPECT_GT(Preferences::GetInt("0"), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndRetriedUntilItSucceeds) {
  const std::string large(1 << 20, 'x');
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{1 << 16, roomy.rlim_max};
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::SetString("large", large);
  RunFrames(3);
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write the save")));
  RunSeconds(Preferences::kRetrySeconds + 1);
  EXPECT_THAT(logLines.back(), HasSubstr("Saving works again"));
  RestartEngine();
  EXPECT_TRUE(Preferences::GetString("large") == large);
}

TEST_F(PreferencesTest, ASecondCopyIsKeptOutOfTheDataFolder) {
  EXPECT_THAT([&] { FolderLock second(dataDir.Path()); },
              testing::ThrowsMessage<StorageError>(HasSubstr(dataDir.Path())));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  const fs::path file = dataDir.Path() / "prefs.db";
  Preferences::SetInt("level", 7);
  RestartEngine();
  int damaged = 0;
  for (const std::string& bytes : {std::string(9000, '?'), ReadFile(file)->substr(0, 5000), std::string()}) {
    Preferences::SetInt("level", 8);
    runtime.reset();
    WriteFileAtomically(file, bytes);
    runtime.emplace(options);
    const std::string aside = fmt::format("prefs.db.damaged-{}", ++damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
    EXPECT_TRUE(ReadFile(dataDir.Path() / aside) == bytes);
    EXPECT_EQ(Preferences::GetInt("level"), 8);  // copied at the quit
  }
}

TEST_F(PreferencesTest, ASaveThatFailsNamesItsCauseIsRetriedAtIntervalsAndLosesNothingOnceItGoesThrough) {
  using Trouble = FailingDisk::Trouble;
  using Preferences::Fault;
  FailingDisk disk(dataDir.Path());
  RestartEngine();
  constexpr double kFailingSeconds = 10;
  int coins = 0;
  for (const auto& [trouble, fault] : {std::pair{Trouble::Full, Fault::DiskFull},
                                       {Trouble::ReadOnly, Fault::ReadOnly},
                                       {Trouble::Broken, Fault::DiskError},
                                       {Trouble::Locked, Fault::InUse}}) {
    SCOPED_TRACE(static_cast<int>(trouble));
    disk.Fail(trouble);
    disk.TakeWrites();
    for (int frame = 0; frame < kFailingSeconds / kFrame; ++frame) {
      Preferences::SetInt("coins", ++coins);
      RunFrames();
      ASSERT_EQ(Preferences::SaveFault(), fault);
    }
    // A few tries at each interval, rather than one a frame.
    EXPECT_LT(disk.TakeWrites(), kFailingSeconds / kFrame / 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write the save")));

    disk.Fail(Trouble::None);
    RunSeconds(Preferences::kRetrySeconds + kFrame);
    EXPECT_EQ(Preferences::SaveFault(), Fault::None);
    runtime.reset();
    runtime.emplace(options);
    EXPECT_EQ(Preferences::GetInt("coins"), coins);
  }
}

// The room that the save's log and index may take beside the file, as the docs give it.
constexpr int64_t kRoomBesideTheFile = 256 * 1024;

TEST_F(PreferencesTest, ANearlyFullDiskTakesEverySaveOfLongPlay) {
  FailingDisk disk(dataDir.Path());
  RestartEngine();
  const std::string record(300, 'r');  // about what a hero's enciphered record takes
  constexpr int kKeys = 400;
  constexpr int kFrames = 600;
  // A save of five days, whose file has reached its size; play now changes what it holds.
  for (int key = 0; key < kKeys; ++key) Preferences::SetString(fmt::format("{}", key), record);
  RestartEngine();
  disk.LeaveRoom(kRoomBesideTheFile);
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int key = 0; key < 8; ++key)
      Preferences::SetString(fmt::format("{}", (frame * 8 + key) % kKeys), record + std::to_string(frame));
    Preferences::SetInt("coins", frame);
    RunFrames();
    ASSERT_EQ(Preferences::SaveFault(), Preferences::Fault::None) << "frame " << frame;
  }
  EXPECT_LE(disk.MostBeside(), kRoomBesideTheFile);
  runtime.reset();
  const fs::path log = dataDir.Path() / "prefs.db-wal";
  EXPECT_FALSE(fs::exists(log) && fs::file_size(log) > 0);
  runtime.emplace(options);
  EXPECT_EQ(Preferences::GetInt("coins"), kFrames - 1);
}

// Play of `copies` intervals, the level rising by one after each, that ends in a kill.
void PlayLongThenKill(const RuntimeOptions& options, int copies) {
  const pid_t child = fork();
  if (child == 0) {
    Runtime doomed(options);
    for (int level = 1; level <= copies; ++level) {
      Preferences::SetInt("level", level);
      for (int frame = 0; frame < Preferences::kCopySeconds * 60 + 1; ++frame) doomed.Step(1.0 / 60);
    }
    Preferences::SetInt("level", copies + 1);
    doomed.Step(1.0 / 60);
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
}

TEST_F(PreferencesTest, ADamagedFileGoesBackToTheNewestSoundCopyMadeDuringPlay) {
  const fs::path file = dataDir.Path() / "prefs.db";
  const int64_t start = WallClock::UnixSeconds();
  const auto copyTime = [&](int level) { return start + level * static_cast<int64_t>(Preferences::kCopySeconds); };
  struct Case {
    std::vector<std::string> damaged;  // besides the file itself
    std::vector<std::string> missing;
    int level;
  };
  // The three copies of that play hold levels 3, 2 and 1, newest first.
  for (const Case& test : {Case{{}, {}, 3}, Case{{"prefs.db.good"}, {}, 2},
                           Case{{"prefs.db.good", "prefs.db.good-2"}, {}, 1}, Case{{}, {"prefs.db.good"}, 2}}) {
    SCOPED_TRACE(test.level);
    runtime.reset();
    for (const fs::path& old : fs::directory_iterator(dataDir.Path())) fs::remove(old);
    options.UnixTime = start;
    PlayLongThenKill(options, 3);
    for (const std::string& name : test.missing) fs::remove(dataDir.Path() / name);
    for (const std::string& name : test.damaged) WriteFileAtomically(dataDir.Path() / name, std::string(5000, '?'));
    // The log goes with it, or its pages would stand in for the file's.
    for (const char* suffix : {"", "-wal"}) WriteFileAtomically(file.string() + suffix, std::string(9000, '?'));

    runtime.emplace(options);
    EXPECT_EQ(Preferences::GetInt("level"), test.level);
    EXPECT_EQ(Preferences::TakeRecovery(), Preferences::Recovery::FromSpare);
    EXPECT_EQ(Preferences::RestoredCopyTime(), copyTime(test.level));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], HasSubstr(DateTime::FromSeconds(copyTime(test.level)).ToString()));
  }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A player's folder that misbehaves during play, as an ordinary user meets it: saving stops while it does, and what
// was played meanwhile is all written once it is mended.
TEST_F(PreferencesTest, AFolderThatMisbehavesCostsNothingOnceItIsMended) {
  runtime.reset();
  const fs::path folder = dataDir.Path() / "save";
  const fs::path file = folder / "prefs.db";
  const auto mode = [](const fs::path& path, fs::perms perms) { fs::permissions(path, perms); };
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto kWritable = kReadOnly | fs::perms::owner_write;
  struct Case {
    std::string name;
    std::function<void()> spoil;   // before the run, on a save of level 1
    std::function<void()> during;  // once the run has begun
    std::function<void()> mend;
    Preferences::Fault spoiled;  // while the trouble lasts
  };
  const std::vector<Case> cases{
      {"a save that can only be read", [&] { mode(file, kReadOnly); }, [] {}, [&] { mode(file, kWritable); },
       Preferences::Fault::ReadOnly},
      {"a log and index left read-only by a run on a read-only save",
       [&] {
         mode(file, kReadOnly);
         { Runtime readOnly(options); }
         for (const char* suffix : {"-shm", "-wal"}) {
           if (fs::exists(file.string() + suffix)) mode(file.string() + suffix, kReadOnly);
         }
         mode(file, kWritable);
       },
       [] {}, [] {}, Preferences::Fault::None},
  };
  options.DataDir = folder;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    fs::remove_all(folder);
    std::string whyNot;
    // Each step says what it saw: the fault while spoiled, the fault once mended, the level after a restart.
    const std::optional<std::string> seen = AsOrdinaryUser(
        dataDir.Path(),
        [&] {
          {
            Runtime first(options);
            Preferences::SetInt("level", 1);
          }
          test.spoil();
          std::string seen;
          {
            Runtime play(options);
            test.during();
            Preferences::SetInt("level", 2);
            play.Step(kFrame);
            seen += fmt::format("spoiled:{} ", static_cast<int>(Preferences::SaveFault()));
            test.mend();
            for (int frame = 0; frame < (Preferences::kRetrySeconds + 1) / kFrame; ++frame) play.Step(kFrame);
            seen += fmt::format("mended:{} ", static_cast<int>(Preferences::SaveFault()));
            Preferences::SetInt("level", 3);  // the quit writes it
          }
          Runtime after(options);
          return seen + fmt::format("level:{}", Preferences::GetInt("level"));
        },
        whyNot);
    if (!seen) GTEST_SKIP() << whyNot;
    EXPECT_EQ(*seen, fmt::format("spoiled:{} mended:0 level:3", static_cast<int>(test.spoiled)));
  }
  TakeErrors();  // the child's, which this process heard too
}

}  // namespace
}  // namespace Engine
