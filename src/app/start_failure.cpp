/*
 * Explains a failed start to the player. A StartFailure carries the fault and up to two paths;
 * DescribeStartFailure picks a language and a text for it and fills the paths in. ShowStartFailure
 * then runs a second, small engine just for the message window, and TellStartFailure prints
 * instead. With the content folder missing, the texts, the window's template and the fonts come
 * from this code and the system.
 */
#include "app/start_failure.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/start_failure_window.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/sdl/main_loop.h"
#include "engine/storage/files.h"
#include "framework/json/json.h"
#include "framework/localisation/localization.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using Engine::StorageFault;

// Ties a failure to the key of its text. `Fault` counts only in rows where `Missing` is None.
struct Cause {
  MissingFolder Missing;
  StorageFault Fault;
  const char* Key;
};

// The last row must stay last: DescribeStartFailure takes it for a fault that no row names.
constexpr std::array kCauses{
    Cause{MissingFolder::Home, StorageFault::Other, "UI_STARTFAILURE_NOHOME"},
    Cause{MissingFolder::None, StorageFault::SecondCopy, "UI_STARTFAILURE_INUSE"},
    Cause{MissingFolder::None, StorageFault::ReadOnly, "UI_STARTFAILURE_READONLY"},
    Cause{MissingFolder::None, StorageFault::DiskFull, "UI_STARTFAILURE_FULL"},
    Cause{MissingFolder::None, StorageFault::DanglingLink, "UI_STARTFAILURE_LINK"},
    Cause{MissingFolder::None, StorageFault::NotAFolder, "UI_STARTFAILURE_NOTAFOLDER"},
    Cause{MissingFolder::None, StorageFault::HeldByOther, "UI_STARTFAILURE_HELD"},
    Cause{MissingFolder::None, StorageFault::Other, "UI_STARTFAILURE_OTHER"},
};

// Without the content folder there are none of its texts, so the program keeps these few of its own.
struct OwnTexts {
  const char* Language;
  StartMessage Message;
};
// English must stay first, as it serves any language without a row. In the texts {0} is the
// failure's Place and {1} its Other, here the two folders that were looked in.
const std::array kWithoutContent{
    OwnTexts{"en",
             {"Emberline Cannot Start",
              "The game's files are missing: they belong in {0} or {1}. Install the game again, then start it. Your "
              "saved game is kept apart from them and is untouched.",
              "Close"}},
    OwnTexts{
        "zh",
        {"余烬之路无法启动",
         "游戏文件缺失，它们应位于“{0}”或“{1}”。请重新安装游戏，然后再启动。你的存档另外保存，不受影响。", "关闭"}},
    OwnTexts{
        "zht",
        {"餘燼之路無法啟動",
         "遊戲檔案遺失，它們應位於「{0}」或「{1}」。請重新安裝遊戲後再啟動。你的存檔另外保存，不受影響。", "關閉"}},
};

// The same faces as the content folder's, where the system has them, in the font's order: the main face, then the
// Chinese one for both written forms. The faces of other scripts are never asked for by these texts.
constexpr std::array kSystemFaces{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

// Fills {0} and {1}. The text may come from a file, so its placeholders can only be checked at run
// time: one with {2}, for which there is no argument, throws, and the player gets the raw text
// with the failure's own words below it.
std::string Format(const std::string& text, const StartFailure& failure) {
  try {
    return fmt::format(fmt::runtime(text), failure.Place.string(), failure.Other.string());
  } catch (const fmt::format_error&) {
    return text + "\n" + failure.what();
  }
}

// The window drawn without the content folder: plain shapes in the game's colours, as there are no pictures.
constexpr const char* kPlainWindow = R"(<Object name="StartFailure" layer="UI">
  <Canvas/>
  <Camera name="Camera" shows="UI"/>
  <StartFailureWindow Title="@Title" Message="@Message" Caption="@Caption"/>
  <Image name="Backdrop" color="#2c1f42" anchor="fill" inset="-10"/>
  <Image name="Frame" color="gold" size="1040 1160">
    <Image name="Inside" color="plum" anchor="fill" inset="8"/>
    <Text id="Title" anchor="top" pos="0 -40" size="940 110" font="60" color="gold" outline="ink" wrap="false"/>
    <Image name="Paper" color="cream" anchor="fill" inset="40 170 40 220">
      <Text id="Message" anchor="fill" inset="40" font="46" color="brown"/>
    </Image>
    <Image name="Close" color="green" anchor="bottom" pos="0 50" size="400 130">
      <Button onClick="OnClose"/>
      <Text id="Caption" anchor="fill" inset="16" font="52" color="white" outline="ink" wrap="false"/>
    </Image>
  </Image>
</Object>
)";

}  // namespace

StartFailure::StartFailure(MissingFolder missing, const std::string& text, fs::path place, fs::path other)
    : runtime_error(text), Missing(missing), Place(std::move(place)), Other(std::move(other)) {}

// `Missing` keeps its default, None, so the fault alone decides the text. An error that names no
// place is put down to the folder that was being opened.
StartFailure::StartFailure(const Engine::StorageError& error, const fs::path& folder)
    : runtime_error(error.what()),
      Fault(error.Fault),
      Place(error.Place.empty() ? folder : error.Place),
      Other(error.LinkTarget) {}

// A language from the command line is returned as it is. Otherwise only the two Chinese forms are
// kept and any other locale gives "en": "fr_FR" ends as English.
std::string StartLanguage(const Engine::RuntimeOptions& options) {
  if (!options.Language.empty()) return options.Language;
  using enum VorqPlugin::LanguageEnum;
  const VorqPlugin::LanguageEnum language = VorqPlugin::LanguageOfLocale(options.DeviceLocale);
  return std::string(VorqPlugin::LanguageName(language == zh || language == zht ? language : en));
}

StartMessage DescribeStartFailure(const Engine::RuntimeOptions& options, const StartFailure& failure) {
  const std::string language = StartLanguage(options);
  // Handled first, because the text file read below lies in the very folder that is missing.
  if (failure.Missing == MissingFolder::Content) {
    // The string_view makes the search compare characters; two plain pointers would be compared by
    // address.
    const auto own = std::ranges::find(kWithoutContent, std::string_view(language), &OwnTexts::Language);
    StartMessage message = own == kWithoutContent.end() ? kWithoutContent[0].Message : own->Message;
    message.Text = Format(message.Text, failure);
    return message;
  }
  const std::optional<std::string> file =
      Engine::ReadFile(options.ContentDir / "resources" / language / "ScriptText.json");
  const std::optional<VorqPlugin::JToken> texts = file ? VorqPlugin::JToken::Parse(*file) : std::nullopt;
  // Without a readable, valid file the key itself is shown, so the window is never blank.
  const auto text = [&](const std::string& key) { return texts ? (*texts)[key].OptString(key) : key; };
  // A missing home matches the first row whatever its `Fault` says. A full disk has Missing None,
  // so it passes that row by and stops at the one for DiskFull.
  const auto cause = std::ranges::find_if(kCauses, [&](const Cause& known) {
    return known.Missing == failure.Missing && (known.Missing != MissingFolder::None || known.Fault == failure.Fault);
  });
  return {text("UI_STARTFAILURE_TITLE"),
          Format(text(cause == kCauses.end() ? kCauses.back().Key : cause->Key), failure),
          text("UI_STARTFAILURE_CLOSE")};
}

int ShowStartFailure(Engine::RuntimeOptions options, const StartMessage& message, Engine::Window& window) {
  Engine::Log::Error("{}", message.Text);
  // `options` is a copy, so the caller's folder is unchanged.
  options.DataDir.clear();  // There is no save to open.
  const bool hasContent = !options.ContentDir.empty();
  if (!hasContent) {
    // Every face gets the main file first, so no entry is left without one, and then the two
    // Chinese entries are replaced. This must be done before the runtime is built from the
    // options.
    options.FaceFiles.assign(Engine::Font::kFaceCount, kSystemFaces[0]);
    options.FaceFiles[Engine::Font::kSimplifiedFace] = options.FaceFiles[Engine::Font::kTraditionalFace] =
        kSystemFaces[1];
  }
  Engine::Runtime runtime(options);
  // Stands in for the file that the content folder would hold. It has to come before Open, which
  // requires that template.
  if (!hasContent) Engine::Resources::Provide("Start/StartFailure.xml", kPlainWindow);
  StartFailureWindow::Open(message, StartLanguage(options));
  Engine::RunMainLoop(runtime, window);
  return EXIT_FAILURE;
}

int TellStartFailure(const StartMessage& message) {
  fmt::print(stderr, "{}: {}\n", message.Title, message.Text);
  return EXIT_FAILURE;
}

}  // namespace App
