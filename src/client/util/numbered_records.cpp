#include "client/util/numbered_records.h"

#include <algorithm>

#include "framework/save_store/saved.h"

namespace GameClient {
namespace {

// Far more than years of play reach. Walking up to a larger number would hang the start.
constexpr int kHighestCounter = 10'000'000;
// This many unused numbers in a row end the search.
constexpr int kLongestGap = 1000;

}  // namespace

int ReadRecordCounter(std::string_view key) {
  const int counter = ReadSaved(key, 0);
  if (counter >= 0 && counter <= kHighestCounter) return counter;
  KeepDamaged(key, "the counter is out of range");
  return 0;
}

int ReadNumberedRecords(const std::string& prefix, int counter, const std::function<void(const JObject&)>& read) {
  int highest = -1;
  for (int number = 0; number <= std::max(counter, highest) + kLongestGap; ++number) {
    const std::string key = prefix + std::to_string(number);
    if (ReadSavedRecord(key, read) || (number >= counter && ReadSaved<std::string>(key))) highest = number;
  }
  return highest;
}

}  // namespace GameClient
