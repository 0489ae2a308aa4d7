// Every test runs on the same machine, whichever machine runs it: before any test, and before main, the process is
// put in UTC and the C locale and loses the machine's own settings.
#include "drive/pinned_machine.h"

namespace {

[[maybe_unused]] const bool kPinned = (Drive::PinTheMachine(), true);

}  // namespace
