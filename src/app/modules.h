// The game without its screens and battles.
#pragma once

namespace App {

// Gives the client its modules, and installs the ports through which one module reaches another.
void WireModules();

}  // namespace App
