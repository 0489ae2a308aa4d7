/*
 * Keeps the preferences in memory and writes their changes to a PreferenceFile in batches. Getters
 * read the map alone; setters change it and note the key, and Commit, SaveNow or Close passes the
 * noted keys to Write. After a failed write they stay noted: Commit waits out the retry time,
 * while SaveNow and Close try at once. With no file open the values still work, but nothing is
 * saved.
 */
#include "engine/storage/preferences.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/preference_file.h"
#include "engine/time/wall_clock.h"

namespace Engine::Preferences {
namespace {

struct State {
  std::unique_ptr<PreferenceFile> file;
  PreferenceFile::Values values;
  // A key that is here but not in `values` was deleted, which is how the file learns to erase it.
  PreferenceFile::Keys changed;
  Fault fault = Fault::None;
  double untilRetry = 0;     // seconds
  double sinceCopy = 0;      // seconds
  int64_t unsavedSince = 0;  // Unix seconds of the oldest change not yet written; 0 when none waits
};

// Only the first waiting change sets the time: changes at 100 and 130 leave 100.
void NoteChange(State& state, std::string_view key) {
  if (state.changed.empty()) state.unsavedSince = WallClock::UnixSeconds();
  state.changed.emplace(key);
}

template <class T>
T GetNumber(std::string_view key, T def) {
  // The whole text must be a number that fits T: "12" gives 12 as an int, while "12px" gives
  // `def`.
  const std::string text = GetString(key);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : def;
}

}  // namespace

bool HasKey(std::string_view key) { return PerRun<State>().values.contains(key); }

void DeleteKey(std::string_view key) {
  State& state = PerRun<State>();
  if (state.values.erase(std::string(key))) NoteChange(state, key);
}

std::string GetString(std::string_view key, std::string_view def) {
  const PreferenceFile::Values& values = PerRun<State>().values;
  const auto found = values.find(key);
  return found == values.end() ? std::string(def) : found->second;
}

int GetInt(std::string_view key, int def) { return GetNumber(key, def); }
float GetFloat(std::string_view key, float def) { return GetNumber(key, def); }

void SetString(std::string_view key, std::string_view value) {
  State& state = PerRun<State>();
  const auto [entry, added] = state.values.try_emplace(std::string(key));
  // An unchanged value causes no write. `added` matters because a new entry starts empty and would
  // equal an empty value, which must still be noted.
  if (!added && entry->second == value) return;
  entry->second = value;
  NoteChange(state, entry->first);
}

void SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

// Walks the live map, so `visit` must not delete the key it is given.
void ForEach(const std::function<void(std::string_view key, std::string_view value)>& visit) {
  for (const auto& [key, value] : PerRun<State>().values) visit(key, value);
}

Recovery TakeRecovery() {
  const State& state = PerRun<State>();
  // Hands the news over once; a second call gets None.
  return state.file ? std::exchange(state.file->Recovered, Recovery::None) : Recovery::None;
}

int64_t RestoredCopyTime() {
  const State& state = PerRun<State>();
  return state.file ? state.file->RestoredCopyTime : 0;
}

Fault SaveFault() { return PerRun<State>().fault; }

void Open(const std::filesystem::path& folder) {
  State& state = PerRun<State>();
  // Lets go of the earlier file and its folder lock first, or reopening the same folder would run
  // into our own lock. Unwritten changes are dropped with it.
  state = {};
  state.file = std::make_unique<PreferenceFile>(folder, state.values);
  if (state.file->IsReadOnly()) {
    state.fault = Fault::ReadOnly;
    state.untilRetry = kRetrySeconds;
    Log::Error("The save in {} can only be read: progress waits in memory, and the game keeps trying to write it",
               folder.string());
  }
}

int64_t UnsavedSince() { return PerRun<State>().unsavedSince; }

namespace {

bool Write(State& state) {
  try {
    state.file->Write(state.values, state.changed);
  } catch (const SaveFailure& error) {
    // Only the first failure in a row is logged, not each retry.
    if (std::exchange(state.fault, error.Cause) == Fault::None) Log::Error("{}. The game keeps trying.", error.what());
    state.untilRetry = kRetrySeconds;
    return false;
  }
  state.changed.clear();
  state.unsavedSince = 0;
  if (std::exchange(state.fault, Fault::None) != Fault::None) Log::Info("Saving works again, and nothing was lost");
  return true;
}

}  // namespace

bool Commit(double seconds) {
  State& state = PerRun<State>();
  if (!state.file) return true;
  state.untilRetry -= seconds;
  state.sinceCopy += seconds;
  // With 5 seconds left, two calls of 2 seconds return false here, and a third gets past.
  if (state.fault != Fault::None && state.untilRetry > 0) return false;
  if (!state.changed.empty() && !Write(state)) return false;
  if (state.sinceCopy >= kCopySeconds) {
    // Reset before the attempt, so a copy that fails also waits the full interval.
    state.sinceCopy = 0;
    state.file->RefreshCopies();
  }
  return true;
}

bool SaveNow() {
  State& state = PerRun<State>();
  return !state.file || state.changed.empty() || Write(state);
}

void Close() {
  State& state = PerRun<State>();
  if (state.file && (state.changed.empty() || Write(state))) {
    state.file->RefreshCopies();
  } else if (state.file) {
    Log::Error("The latest progress could not be saved");
  }
  // Destroying the file checkpoints its log and frees the folder.
  state = {};
}

}  // namespace Engine::Preferences
