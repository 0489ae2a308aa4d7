/*
 * Plays scripts through a driver and reads back what the game prints and shows. Play feeds the
 * driver line by line, and the waiting methods repeat it or run frames until the objects that
 * FindAll finds say enough.
 */
#include "support/scenario_test.h"

#include "drive/objects.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"

namespace Drive {

std::string TextOf(Engine::SceneObject& object) {
  std::string all;
  for (const Engine::Text* text : object.GetComponentsInChildren<Engine::Text>()) {
    // Empty texts are skipped, so they leave no double spaces.
    if (text->IsRunning() && !text->Value().empty()) all += (all.empty() ? "" : " ") + text->Value();
  }
  return all;
}

ScenarioTest::ScenarioTest() {
  // The base fixture's runtime goes before the driver is made, since the driver plays the game
  // from here on.
  runtime.reset();
  Reopen();
}

void ScenarioTest::Reopen() {
  driver.reset();
  driver.emplace(options, [this](std::string_view line) { output.append(line).push_back('\n'); });
}

std::string ScenarioTest::Play(std::string_view script) {
  output.clear();
  for (const std::string_view line : Engine::Split(script, '\n')) {
    try {
      driver->Run(line);
    } catch (const std::exception& error) {
      // The lines after a failing one don't run.
      throw std::runtime_error(fmt::format("{}: {}", Engine::Trim(line), error.what()));
    }
  }
  return output;
}

bool ScenarioTest::PlayUntil(const std::function<bool()>& isDone, std::string_view script, int mostTimes) {
  for (int time = 0; !isDone(); ++time) {
    // With mostTimes at 3, the condition is looked at up to four times, the last after the third
    // play.
    if (time == mostTimes) return false;
    Play(script);
  }
  return true;
}

std::string ScenarioTest::NextTip() {
  // The text is read before the wait below, because TextAt throws once the tip has gone.
  const std::string tip = AwaitShown("CommonTip") ? TextAt("CommonTip") : "";
  constexpr float kLongestTip = 25;
  driver->RunUntil([this] { return !IsShown("CommonTip"); }, kLongestTip);
  return tip;
}

bool ScenarioTest::IsShown(std::string_view path) const { return !FindAll(path).empty(); }

std::string ScenarioTest::TextAt(std::string_view path) const {
  const auto found = FindAll(path);
  if (found.empty()) throw std::runtime_error(fmt::format("{} is not shown", path));
  return TextOf(*found.back());
}

}  // namespace Drive
