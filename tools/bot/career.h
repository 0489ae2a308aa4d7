// One player's way through the game, three visits a day, and the figures that tell how it went.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bot/session.h"
#include "bot/squad.h"

namespace Bot {

class Career {
 public:
  // The local hours of a day's visits. The game must start at the first.
  static constexpr std::array kVisitHours{8, 13, 21};

  explicit Career(Engine::RuntimeOptions options) : session(std::move(options)) {}

  // Plays until the last boss falls or the days are over, and prints a CSV line for each visit.
  void Play(int days);
  // Prints the figures as "# name=value" lines.
  void PrintSummary() const;

 private:
  // `laterVisits` are those still to come on the same day.
  void Visit(int laterVisits);
  bool BeatBoss();
  // All that are left of the day's arena fights, with a buff while there are videos, and boss challenges.
  void FightDailyFights(int keepForLater);
  void PrintVisit() const;
  bool IsFinished() const;

  Session session;
  Squad squad;
  double day = 0;               // since the first midnight
  std::vector<double> winDays;  // by map
  int bossFights = 0;
  int arenaFights = 0;
  int arenaWins = 0;
  int challengeWins = 0;
  int mazeWalks = 0;
  int mazeFloors = 0;
  std::array<int, 5> winsByProfession{};
};

}  // namespace Bot
