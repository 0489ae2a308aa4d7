// The fixture for the tests that abuse the whole game. Each has a short form, and a long one that scripts/soak runs.
#pragma once

#include <set>
#include <string>

#include "engine/storage/preference_file.h"
#include "support/scenario_test.h"

namespace Drive {

class SoakTest : public ScenarioTest {
 protected:
  using Save = Engine::PreferenceFile::Values;

  // Takes the seed from EMBERLINE_SOAK_SEED.
  SoakTest();

  // The percentage of `full` that EMBERLINE_SOAK asks for, and at least `brief`.
  static int Amount(int brief, int full);

  // Starts the game as one of some weeks: far into the campaign, with wealth, gear and heroes to spare.
  void StartLateGame();

  // Quits the game and returns what is on the disk.
  Save QuitAndReadSave();
  // Quits the game and leaves nothing in its folder but `save`.
  void QuitAndWriteSave(const Save& save);

  // What the player owns, one line for each balance, hero, piece and stack.
  static std::set<std::string> Holdings();

  Engine::RandomGenerator random;
};

}  // namespace Drive
