/*
 * Checks that a start that fails tells the player what is wrong, in the player's language. StartOn
 * brings up a real runtime on a prepared folder and turns the storage error into the text the
 * player would read; other cases build the failure by hand. The last test puts such a message into
 * the actual window and ends the game through its button. Tests that start runtimes of their own
 * first end the fixture's one.
 */
#include "app/start_failure.h"

#include <sys/stat.h>

#include <cstdlib>

#include "app/application.h"
#include "app/start_failure_window.h"
#include "drive/objects.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/sdl/window.h"
#include "engine/storage/files.h"
#include "engine/ui/input.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"
#include "support/ordinary_user.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using Engine::StorageError;
using testing::HasSubstr;
using StartFailureTest = Engine::EngineTest;

// The message that a start on `folder` ends in, or "started".
std::string StartOn(Engine::RuntimeOptions options, const fs::path& folder, const std::string& language) {
  options.DataDir = folder;
  options.Language = language;
  try {
    Engine::Runtime started(options);
    return "started";
  } catch (const StorageError& error) {
    // The error knows the kind of fault and the folder is added here, since the message has to
    // name both.
    return DescribeStartFailure(options, StartFailure(error, folder)).Text;
  }
}

TEST_F(StartFailureTest, EachFaultOfTheSaveFolderIsNamedAsItIsInThePlayersLanguage) {
  runtime.reset();
  const fs::path root = dataDir.Path();
  const auto write = [](const fs::path& file) { Engine::WriteFileAtomically(file, "x"); };
  struct Case {
    std::string name;
    std::function<fs::path()> make;  // the folder to start on
    std::string language;
    std::vector<std::string> said;
    std::vector<std::string> notSaid;
  };
  // The order matters: the second case builds on the locked folder that the first one makes. The
  // folders are made one by one in the loop below, not while this table is built.
  const std::vector<Case> cases{
      {"a folder that can't be written",
       [&] {
         fs::create_directory(root / "locked");
         // Read and enter, but no write, for everybody, the owner included.
         chmod((root / "locked").c_str(), 0555);
         return root / "locked";
       },
       "en",
       {"can't write to the save folder", "/locked"}},
      {"a folder whose parent can't be written",
       [&] { return root / "locked" / "below"; },
       "zh",
       {"无法写入存档文件夹", "/locked/below"}},
      {"a folder that is a link to nothing",
       [&] {
         fs::create_directory_symlink(root / "unplugged" / "saves", root / "linked");
         return root / "linked";
       },
       "en",
       {"/linked is a link to", "/unplugged/saves, which can't be found", "untouched"},
       {"Move it aside"}},
      {"a save that is a link to nothing",
       [&] {
         fs::create_directory(root / "relinked");
         fs::create_symlink(root / "unplugged" / "prefs.db", root / "relinked" / "prefs.db");
         // A good copy lies beside the broken link. The start must still report the link instead
         // of putting a new save in its place, which the check after the loop confirms.
         write(root / "relinked" / "prefs.db.good");
         return root / "relinked";
       },
       "zht",
       {"連結", "/unplugged/prefs.db", "完好無損"},
       {"移走"}},
      {"a file where the folder should be",
       [&] {
         write(root / "plain");
         return root / "plain";
       },
       "en",
       {"There is a file where", "/plain"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const fs::path folder = test.make();
    std::string whyNot;
    // The superuser may write in spite of the folder's mode, so the start runs as an ordinary
    // user. Where that can't be arranged the test is skipped with the reason, as its result would
    // mean nothing.
    const std::optional<std::string> said = Engine::AsOrdinaryUser(
        root, [&] { return StartOn(options, folder, test.language); }, whyNot);
    if (!said) GTEST_SKIP() << whyNot;
    for (const std::string& part : test.said) EXPECT_THAT(*said, HasSubstr(part));
    for (const std::string& part : test.notSaid) EXPECT_THAT(*said, testing::Not(HasSubstr(part)));
  }
  // What the links led to is left as it was, and the save's link too.
  EXPECT_FALSE(fs::exists(root / "unplugged"));
  EXPECT_TRUE(fs::is_symlink(root / "relinked" / "prefs.db"));
}

TEST_F(StartFailureTest, ASecondCopyAFullDiskAndAMissingHomeAreNamedToo) {
  runtime.reset();
  // Holds the folder for the rest of the test, as a running first copy would, so the starts on
  // "open" below find it taken.
  const Engine::FolderLock firstCopy(dataDir.Path() / "open");
  EXPECT_THAT(StartOn(options, dataDir.Path() / "open", "zht"), HasSubstr("正在使用存檔資料夾"));
  // Without a language asked for, the device's decides, as at a start.
  const std::pair<const char*, const char*> locales[] = {
      {"zh-Hans-HK", "正在使用存档文件夹"},
      {"zh_HK.UTF-8", "正在使用存檔資料夾"},
      {"pt_BR", "already running"},
      {"zha_CN", "already running"},
  };
  // The script outranks the region: zh-Hans-HK is simplified although zh_HK alone is traditional.
  // The language code must match as a whole, so zha_CN isn't taken for Chinese and falls back to
  // English, like pt_BR.
  for (const auto& [locale, said] : locales) {
    SCOPED_TRACE(locale);
    Engine::RuntimeOptions onDevice = options;
    onDevice.DeviceLocale = locale;
    EXPECT_THAT(StartOn(onDevice, dataDir.Path() / "open", ""), HasSubstr(said));
  }

  Engine::FailingDisk disk(dataDir.Path() / "full" / "prefs.db");
  disk.Fail(Engine::FailingDisk::Trouble::Full);
  EXPECT_THAT(StartOn(options, dataDir.Path() / "full", "en"), HasSubstr("is full"));
  // The same folder now fails for another reason, and the message must change with it.
  disk.Fail(Engine::FailingDisk::Trouble::Locked);
  EXPECT_THAT(StartOn(options, dataDir.Path() / "full", "en"), HasSubstr("Another program is holding"));

  const auto keep = [](const char* name) {
    const char* value = std::getenv(name);
    // The value is copied, because the pointer from getenv may not outlive the changes below.
    // Nothing is kept for a variable that isn't set, so an unset one isn't restored as an empty
    // one.
    return std::optional<std::string>(value ? std::optional<std::string>(value) : std::nullopt);
  };
  const std::optional<std::string> home = keep("HOME"), data = keep("XDG_DATA_HOME");
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  std::optional<StartFailure> failure;
  try {
    DefaultDataDir();
  } catch (const StartFailure& missing) {
    failure = missing;
  }
  // Restored before the assertion, which leaves the test when it fails and would pass the changed
  // environment on to later tests.
  if (home) setenv("HOME", home->c_str(), 1);
  if (data) setenv("XDG_DATA_HOME", data->c_str(), 1);
  ASSERT_TRUE(failure);
  options.Language = "zh";
  EXPECT_THAT(DescribeStartFailure(options, *failure).Text, HasSubstr("--data-dir"));
  EXPECT_THAT(DescribeStartFailure(options, *failure).Text, HasSubstr("主文件夹"));
}

TEST_F(StartFailureTest, AMissingContentFolderIsToldInTheProgramsOwnWordsInEachLanguage) {
  const StartFailure missing(MissingFolder::Content, "missing", "/opt/share/emberline", "/opt/content");
  for (const auto& [language, title, button] :
       {std::tuple{"en", "Cannot Start", "Close"}, {"zh", "无法启动", "关闭"}, {"zht", "無法啟動", "關閉"}}) {
    options.Language = language;
    // With no content folder in the options, the two paths expected below can come only from the
    // failure itself.
    options.ContentDir.clear();
    const StartMessage message = DescribeStartFailure(options, missing);
    EXPECT_THAT(message.Title, HasSubstr(title));
    EXPECT_EQ(message.Button, button);
    EXPECT_THAT(message.Text, testing::AllOf(HasSubstr("/opt/share/emberline"), HasSubstr("/opt/content")));
  }
}

// The labels of the window, as a player reads them, and whether each lies whole on the screen.
std::vector<std::string> ReadWindow(Engine::Vec2 screen) {
  std::vector<std::string> read;
  for (Engine::SceneObject* object : Drive::ActiveUiObjects()) {
    const Engine::Text* text = object->GetComponent<Engine::Text>();
    if (!text) continue;
    const Engine::Rect box = Engine::ScreenRectOf(*object);
    // A label that just touches an edge still counts as on the screen. One that passes it gets a
    // suffix, so the exact comparison with the message fails and shows which label it was.
    const bool isOnScreen = box.min.x >= 0 && box.min.y >= 0 && box.Max().x <= screen.x && box.Max().y <= screen.y;
    read.push_back(text->Value() + (isOnScreen ? "" : " (off the screen)"));
  }
  return read;
}

TEST_F(StartFailureTest, TheWindowShowsTheWholeMessageWrappedInEachLanguageAndItsButtonEndsTheGame) {
  const Engine::Vec2 screen{800, 600};
  const StartFailure full(StorageError("full", Engine::StorageFault::DiskFull),
                          "/home/player/.local/share/emberline/a/rather/long/folder/name/for/the/save");
  const fs::path shots = fs::path(testing::TempDir()) / "start-failure";
  fs::create_directories(shots);
  for (const std::string language : {"en", "zh", "zht"}) {
    SCOPED_TRACE(language);
    // The message is described while no runtime is up, as after a failed start. The new runtime
    // then takes the changed language and screen size.
    runtime.reset();
    options.Language = language;
    options.ScreenSize = screen;
    const StartMessage message = DescribeStartFailure(options, full);
    runtime.emplace(options);
    StartFailureWindow::Open(message, language);
    RunFrames(2);
    EXPECT_THAT(ReadWindow(screen), testing::UnorderedElementsAre(message.Title, message.Text, message.Button));
    Engine::Window window("Emberline", screen, Engine::Window::Kind::Offscreen);
    Engine::DrawList list;
    Engine::DrawScene(list);
    // The picture is for a person to look at, one for each language; no check reads it.
    window.Capture(list).SavePng((shots / (language + ".png")).string());
    // Shows that the quit found below comes from the tap and not from opening the window.
    EXPECT_FALSE(runtime->IsQuitRequested());
    // Through the hit test, as a tap would go.
    const Engine::Vec2 tap = Drive::FindTapPoint("Close");
    Engine::Input::PointerDown(tap);
    // Frames run between press and release, so that the two arrive as separate steps of one tap.
    RunFrames(2);
    Engine::Input::PointerUp(tap);
    RunFrames(2);
    EXPECT_TRUE(runtime->IsQuitRequested());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace App
