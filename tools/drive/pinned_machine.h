// What a script or a test sees of the machine it runs on: the same on every machine, as its seed and clock are.
#pragma once

namespace Drive {

// The device that every scripted game and every test plays on, whatever the machine's own identifier.
inline constexpr const char* kPinnedDeviceId = "7e57de71ce000001";

// Puts the process in UTC and the C locale, and takes away the variables through which the machine's settings reach
// the game or a program that it starts: its languages, time zone, home and XDG folders and SDL drivers. Call it at
// the start, before any other thread runs, since it changes the environment.
void PinTheMachine();

}  // namespace Drive
