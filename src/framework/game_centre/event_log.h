// The session events that wait for their upload, kept in files so that none is lost offline or in a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "framework/json/json.h"

namespace VorqPlugin {

// Analytics must never stop the game, so a failed write is only logged.
void WriteReportFile(const std::filesystem::path& path, std::string_view text);

class EventLog {
 public:
  // Goes on from the files in `folder`.
  explicit EventLog(std::filesystem::path folder);

  // A name for an event file that does not exist yet: the current second, or the next free number.
  static std::filesystem::path NewFile(const std::filesystem::path& folder);

  void Record(const JObject& event);

  // The oldest events; nothing when there are none, or an upload is under way. Until EndUpload, new events go to the
  // pending file, so that the file being sent stays as it is.
  std::optional<JArray> BeginUpload();
  void EndUpload(bool delivered);

 private:
  struct Upload {
    std::filesystem::path File;
    JArray Rest;
  };

  std::vector<int64_t> FileNumbers() const;
  std::filesystem::path File(int64_t number) const { return folder / std::to_string(number); }
  std::filesystem::path PendingFile() const { return folder / "pending"; }
  void StartNewFile();
  void RollIfFull();
  void MergePending();

  std::filesystem::path folder;
  std::filesystem::path current;
  JArray logs;  // the events of the current file
  JArray pending;
  std::optional<Upload> upload;
};

}  // namespace VorqPlugin
