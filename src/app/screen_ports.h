// Lets the client core and the battles reach the screens.
#pragma once

namespace App {

void WireScreens();

}  // namespace App
