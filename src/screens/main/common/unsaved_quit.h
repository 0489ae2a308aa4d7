// The question at a quit while saving fails: it says what would be lost, and offers to try again or to quit anyway.
#pragma once

namespace UI {

struct UnsavedQuit {
  // The run's quit guard. Holds the quit back and asks, unless everything is saved or one more try saves it.
  static bool HoldBack();
};

}  // namespace UI
