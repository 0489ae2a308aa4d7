#include "app/start_failure.h"

#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using Engine::StorageError;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using StartFailureTest = Engine::EngineTest;

TEST_F(StartFailureTest, AFolderTheGameCannotUseIsNamedInAWindowInThePlayersLanguageAndTheStartFails) {
  runtime.reset();
  const fs::path plainFile = dataDir.Path() / "plain";
  Engine::WriteFileAtomically(plainFile, "not a folder");
  const fs::path inUse = dataDir.Path() / "open";
  const Engine::FolderLock firstCopy(inUse);
  Engine::FailingDisk disk(dataDir.Path() / "full");
  using Trouble = Engine::FailingDisk::Trouble;
  struct Case {
    fs::path folder;
    std::string language;
    std::string title;
    std::string cause;
    Trouble trouble = Trouble::None;
  };
  const Case cases[] = {
      {plainFile, "en", "cannot start", "There is a file where"},
      {plainFile / "below", "zh", "无法启动", "同名文件"},
      {inUse, "en", "cannot start", "already running"},
      {inUse, "zht", "無法啟動", "正在使用"},
      {"/sys/emberline", "en", "cannot start", "can't write to"},
      {dataDir.Path() / "full", "en", "cannot start", "is full", Trouble::Full},
      {dataDir.Path() / "full", "en", "cannot start", "Another program is holding", Trouble::Locked},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.folder.string() + " " + test.language);
    options.DataDir = test.folder;
    options.Language = test.language;
    disk.Fail(test.trouble);
    std::vector<std::pair<std::string, std::string>> windows;
    try {
      Engine::Runtime refused(options);
      ADD_FAILURE() << "the game started";
    } catch (const StorageError& error) {
      EXPECT_NE(TellOfUnusableFolder(
                    options, error,
                    [&](const std::string& title, const std::string& text) { windows.emplace_back(title, text); }),
                EXIT_SUCCESS);
    }
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_THAT(windows[0].first, HasSubstr(test.title));
    EXPECT_THAT(windows[0].second, AllOf(HasSubstr(test.folder.string()), HasSubstr(test.cause)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(windows[0].second)));
  }
}

}  // namespace
}  // namespace App
