// Runs the engine in a window.
#pragma once

namespace Engine {

class Runtime;
class Window;

// Returns when the window is closed or the game asks to quit.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace Engine
