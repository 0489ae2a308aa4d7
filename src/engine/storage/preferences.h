// The plain key-value preferences of the running game. Reads come from memory; the runtime commits all writes of a
// frame together, so there is nothing to flush.
#pragma once

#include <cstdint>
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
// The Unix time at which the copy that the game went on from was made; 0 when none was needed.
int64_t RestoredCopyTime();

// Why saving fails, for as long as it does: the player is told, and the writes wait in memory.
enum class Fault { None, DiskFull, ReadOnly, DiskError, InUse };
Fault SaveFault();
// The Unix time of the oldest change that is not on the disk yet; 0 when everything is.
int64_t UnsavedSince();
// Tries to write what waits at once, without waiting for the next try; returns whether everything is on the disk.
bool SaveNow();

// For the runtime. Open throws StorageError when the folder is in use or unusable; until then nothing reaches the disk.
void Open(const std::filesystem::path& folder);
// `seconds` is the time since the last call. After a failure, which is logged, the writes stay in memory and are tried
// again once kRetrySeconds have passed; every kCopySeconds the spare copies are refreshed.
bool Commit(double seconds = 0);
constexpr double kRetrySeconds = 2;
constexpr double kCopySeconds = 10 * 60;
void Close();

}  // namespace Engine::Preferences
