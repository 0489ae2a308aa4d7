// Opens web pages in the player's browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Starts with http:// or https://, and has no spaces or control characters.
bool IsWebAddress(std::string_view url);

// Anything but a web address is refused with a warning. A page that is not opened, for that or because nothing here can
// open one, goes to the fallback, so that the player hears of it.
bool OpenUrl(const std::string& url);

// Who does the opening in this run: the window installs the system's browser, and a test a recorder. Without one, the
// address is only logged.
void SetUrlOpener(std::function<bool(const std::string&)> opener);
// What the game does with a page that could not be opened: say so, and show the address.
void SetUrlFallback(std::function<void(const std::string&)> fallback);

}  // namespace Engine
