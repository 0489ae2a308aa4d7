// File modes bind an ordinary user but not root, so tests of a save folder that can't be written run their body in a
// child process that, when the tests run as root, has dropped to the user `nobody`.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The body's answer, or nothing with the reason in `whyNot` when no ordinary user can be had. `folder` is handed to
// that user first.
std::optional<std::string> AsOrdinaryUser(const std::filesystem::path& folder, const std::function<std::string()>& body,
                                          std::string& whyNot);

}  // namespace Engine
