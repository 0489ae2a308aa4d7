/*
 * Each event is added to an array in memory, and the whole array is then written to its file.
 * Event files are named by number: the lowest is uploaded first, and the highest is gone on with
 * at the start. BeginUpload and EndUpload belong together: between them Record writes to the
 * pending file, and EndUpload merges that into the current one.
 */
#include "framework/game_centre/event_log.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/time/wall_clock.h"
#include "framework/util/format.h"

namespace VorqPlugin {
namespace fs = std::filesystem;
namespace {

constexpr int kBatchLimit = 50;
constexpr int64_t kPruneSeconds = 14 * kSecondsPerDay;

JArray ReadEvents(const fs::path& file) { return JArray::OptParse(ReadFile(file).value_or("")); }

void Remove(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace

void WriteReportFile(const fs::path& path, std::string_view text) {
  Log::Contain("[VorqGameCenter]", [&] { WriteFileAtomically(path, text, Outlast::Crash); });
}

EventLog::EventLog(fs::path eventFolder) : folder(std::move(eventFolder)) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  if (const std::vector<int64_t> numbers = FileNumbers(); !numbers.empty()) {
    current = File(numbers.back());
    logs = ReadEvents(current);
  }
  if (current.empty()) StartNewFile();
  RollIfFull();
  // There are some if the last run ended during an upload.
  pending = ReadEvents(PendingFile());
  MergePending();
}

fs::path EventLog::NewFile(const fs::path& folder) {
  std::error_code ignored;
  int64_t number = WallClock::UnixSeconds();
  while (fs::exists(folder / std::to_string(number), ignored)) ++number;
  return folder / std::to_string(number);
}

void EventLog::Record(const JObject& event) {
  if (upload) {
    pending.Add(event);
    WriteReportFile(PendingFile(), pending.ToString());
  } else {
    RollIfFull();
    logs.Add(event);
    WriteReportFile(current, logs.ToString());
  }
}

std::optional<JArray> EventLog::BeginUpload() {
  if (upload) return std::nullopt;
  const std::vector<int64_t> numbers = FileNumbers();
  if (numbers.empty()) return std::nullopt;
  upload = Upload{File(numbers.front())};
  JArray batch;
  // A merge can make a file longer than the limit: of 70 events, 50 are sent and 20 are kept as
  // Rest.
  for (const JToken& event : ReadEvents(upload->File)) (batch.Count() < kBatchLimit ? batch : upload->Rest).Add(event);
  return batch;
}

void EventLog::EndUpload(bool delivered) {
  // Needs an upload under way. If it was not delivered, its file stays as it was and can be sent
  // again.
  const Upload sent = *std::exchange(upload, std::nullopt);
  if (delivered && sent.Rest.Count() > 0) {
    WriteReportFile(sent.File, sent.Rest.ToString());
    if (sent.File == current) logs = sent.Rest;
  } else if (delivered) {
    Remove(sent.File);
    if (sent.File == current) StartNewFile();
  }
  MergePending();
}

std::vector<int64_t> EventLog::FileNumbers() const {
  std::vector<int64_t> numbers;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::optional<int64_t> number = TryParse<int64_t>(entry.path().filename().string());
    // Passes over the pending file, and names such as 007 that would not lead back to the same
    // path.
    if (number && File(*number) == entry.path()) numbers.push_back(*number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

void EventLog::StartNewFile() {
  current = NewFile(folder);
  logs = JArray();
}

void EventLog::RollIfFull() {
  if (logs.Count() < kBatchLimit) return;
  for (const int64_t number : FileNumbers()) {
    // The numbers rise, so only files below the current one can go. No upload is under way when
    // this runs, so none of them is being sent.
    if (File(number) == current) break;
    if (number <= WallClock::UnixSeconds() - kPruneSeconds) Remove(File(number));
  }
  StartNewFile();
}

void EventLog::MergePending() {
  if (pending.Count() == 0) return;
  RollIfFull();
  logs.AddRange(std::exchange(pending, JArray()));
  // Written before the pending file is removed, so a crash in between repeats events instead of
  // losing them.
  WriteReportFile(current, logs.ToString());
  Remove(PendingFile());
  RollIfFull();
}

}  // namespace VorqPlugin
