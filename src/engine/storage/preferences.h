// The plain key-value preferences of the running game. Reads come from memory; the runtime commits all writes of a
// frame together, so there is nothing to flush.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view def = "");
int GetInt(std::string_view key, int def = 0);
float GetFloat(std::string_view key, float def = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

// Every saved key with its value, in the order of the keys.
void ForEach(const std::function<void(std::string_view key, std::string_view value)>& visit);

// What opening the save had to do about a damaged file. It is told once.
enum class Recovery { None, FromSpare, Afresh };
Recovery TakeRecovery();

// For the runtime. Open throws StorageError when the folder is in use or unusable; until then nothing reaches the disk.
void Open(const std::filesystem::path& folder);
// After a failure, which is logged, the writes stay in memory and the next commit tries them again.
bool Commit();
void Close();

}  // namespace Engine::Preferences
