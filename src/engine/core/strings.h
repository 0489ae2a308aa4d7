// Small operations on text that the standard library lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Keeps empty pieces, so an empty text gives one empty piece. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

std::string_view Trim(std::string_view text);

// ASCII letters only.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// What follows the last "/".
inline std::string_view LastPathPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Engine
