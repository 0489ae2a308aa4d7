#include "engine/storage/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/engine_test.h"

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
  RunFrames();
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
    EXPECT_EQ(Preferences::GetInt("level"), 7);
  }
}

}  // namespace
}  // namespace Engine
