/*
 * Plays one game from the first visit to the last boss or the day limit, and reports how it went.
 * Play moves the clock to each visit, Visit spends the videos and fights there, and BeatBoss
 * appends the current day to winDays for each win. The length of winDays is thus the number of
 * beaten bosses, which decides when the maze walks begin and when the game is over. PrintSummary
 * only reads these figures, so it belongs after Play.
 */
#include "bot/career.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "bot/errands.h"
#include "bot/maze_walk.h"
#include "bot/modules.h"
#include "client/skills/skill_info.h"
#include "engine/time/wall_clock.h"
#include "modes/arena/pvp_module.h"
#include "modes/pve/pve_module.h"

namespace Bot {
namespace {

// A double, so that an hour divided by it keeps its fraction: 13 / 24 gives 0.54, not 0.
constexpr double kHoursPerDay = 24;
constexpr int kAttemptsPerBoss = 3;
// A player has only so much time, even when every fight is won.
constexpr int kMostBossesPerVisit = 12;
constexpr size_t kBossesBeforeMaze = 20;
// What the bot keeps of the day's videos for each visit still to come: the idle loot's double and a skill, and then
// two quick battles.
constexpr int kVideosOfAVisit = 2;
constexpr int kVideosOfQuickBattles = 2;

}  // namespace

void Career::Play(int days) {
  fmt::print("day,bosses,level,grade,skill,points,heroes,coins,experience,arena_wins,challenge_wins,maze_floors\n");
  // Taken once, so that every visit is timed from the same midnight and the time spent in fights
  // doesn't add up to a drift.
  const int64_t midnight = WallClock::FromLocal(WallClock::LocalNow().StartOfDay());
  Heroes().HookStartTime();
  for (size_t visit = 0; visit < days * kVisitHours.size() && !IsFinished(); ++visit) {
    // Whole days plus the hour as a fraction: visit 4 is 4 / 3 = 1 day and 13 / 24, or 1.54.
    day = visit / kVisitHours.size() + kVisitHours[visit % kVisitHours.size()] / kHoursPerDay;
    session.Skip(midnight + day * kSecondsPerDay - WallClock::UnixSeconds());
    Visit(static_cast<int>(kVisitHours.size() - 1 - visit % kVisitHours.size()));
    // Only the last visit of a day walks the maze, and the wins of that same visit already count.
    if (visit % kVisitHours.size() == kVisitHours.size() - 1 && winDays.size() >= kBossesBeforeMaze) {
      mazeFloors += WalkTheMaze(session);
      ++mazeWalks;
    }
    PrintVisit();
  }
}

// The day's videos go first to the loot and a skill at every visit, then to the arena's buffs and the diamond boxes,
// then to quick battles, and what is left to free draws.
void Career::Visit(int laterVisits) {
  // With three visits a day this keeps 4 videos, then 2, then 0.
  const int keepForVisits = kVideosOfAVisit * laterVisits;
  CollectLoot(keepForVisits);
  if (WatchVideo(keepForVisits)) squad.TrainByVideo();
  OpenDiamondBoxes(keepForVisits);
  // Also leaves a video for the buff of each arena fight still open today.
  FightQuickBattles(keepForVisits + Client::Ins()->PVP->LeftTimes());
  // A win can bring new rewards, so they are collected and spent before the next boss. The first
  // boss that survives all its attempts ends the loop.
  for (int bosses = 0; bosses < kMostBossesPerVisit && !IsFinished(); ++bosses) {
    ClaimTasks();
    ShopAndDraw();
    squad.Improve();
    if (!BeatBoss()) break;
  }
  FightDailyFights(keepForVisits);
  // The first visit keeps 4 + 2 * 2 = 8 videos from the draws, the last one none.
  DrawForFree(keepForVisits + kVideosOfQuickBattles * laterVisits);
}

void Career::FightDailyFights(int keepForLater) {
  for (; Client::Ins()->PVP->CanEnterPVP(); ++arenaFights) {
    arenaWins += session.FightInArena(WatchVideo(keepForLater));
  }
  while (Client::Ins()->PVE->FreeChallengeNum > 0) challengeWins += session.FightChallenge();
}

bool Career::BeatBoss() {
  for (int attempt = 0; attempt < kAttemptsPerBoss; ++attempt) {
    // Attempt 0 is the plain order; the retries send the same heroes in other places.
    const HeroList lineUp = Squad::LineUp(attempt);
    ++bossFights;
    if (!session.FightBoss(lineUp)) continue;
    winDays.push_back(day);
    for (size_t profession = 0; profession < winsByProfession.size(); ++profession) {
      // Adds 1 for a profession however many of the line-up share it. The index doubles as the
      // enum's value.
      winsByProfession[profession] += std::ranges::any_of(lineUp, [=](const HeroPtr& hero) {
        return hero->Data->ProfessionType == static_cast<ProfessionType>(profession);
      });
    }
    return true;
  }
  return false;
}

bool Career::IsFinished() const { return winDays.size() == Heroes().MapDatas.All().size(); }

void Career::PrintVisit() const {
  const HeroList lineUp = Squad::LineUp(0);
  // Takes a plain function pointer, so the lambdas below must spell out `double` as their return
  // type to convert to it.
  const auto mean = [&](double (*value)(const HeroInfo&)) {
    double sum = 0;
    for (const HeroPtr& hero : lineUp) sum += value(*hero);
    return sum / lineUp.size();
  };
  // The order of the values must match the header line that Play prints.
  fmt::print("{:.2f},{},{:.1f},{:.1f},{:.1f},{:.0f},{},{},{},{},{},{}\n", day, winDays.size(),
             mean([](const HeroInfo& hero) -> double { return hero.Level; }),
             mean([](const HeroInfo& hero) -> double { return static_cast<int>(hero.Grade); }),
             mean([](const HeroInfo& hero) -> double { return hero.SkillInfos().front()->Level; }),
             mean([](const HeroInfo& hero) -> double { return hero.BattlePoint(); }), Heroes().HeroInfos.size(),
             Player().Coin(), Player().Exp(), arenaWins, challengeWins, mazeFloors);
}

void Career::PrintSummary() const {
  const double start = kVisitHours.front() / kHoursPerDay;
  // Counted from 1; 0 when so many bosses never fell.
  const auto dayOf = [&](size_t bosses) {
    // A win on day 1.54 is cut to 1 and reported as day 2.
    return bosses <= winDays.size() ? static_cast<int>(winDays[bosses - 1]) + 1 : 0;
  };

  std::pair<double, size_t> longestHold;
  // Without the last boss beaten, one more turn counts the boss that still stands, held until the
  // last visit. With wins at 0.33 and 1.54 and an end at 5.33, the holds are 0, 1.21 and 3.79, so
  // boss 3 is reported.
  for (size_t boss = 0; boss < winDays.size() + !IsFinished(); ++boss) {
    const double days = (boss < winDays.size() ? winDays[boss] : day) - (boss > 0 ? winDays[boss - 1] : start);
    longestHold = std::max(longestHold, {days, boss + 1});
  }

  // Comparing doubles for equality works here because Play computes the first visit's day from the
  // same division.
  fmt::print("# first_visit_bosses={}\n", std::ranges::count(winDays, start));
  fmt::print("# maze_day={}\n", dayOf(kBossesBeforeMaze));
  fmt::print("# last_boss_day={}\n", dayOf(Heroes().MapDatas.All().size()));
  fmt::print("# longest_hold_days={:.1f}\n# longest_hold_boss={}\n", longestHold.first, longestHold.second);
  fmt::print("# boss_fights={}\n", bossFights);
  // Whole percent, rounded down: 7 wins of 9 give 77. The 1 avoids a division by zero when there
  // was no fight.
  fmt::print("# arena_won_percent={}\n", 100 * arenaWins / std::max(1, arenaFights));
  fmt::print("# arena_score={}\n", static_cast<int>(Client::Ins()->PVP->MySocre));
  fmt::print("# challenge_wins={}\n", challengeWins);
  fmt::print("# maze_floors_a_day={:.1f}\n", static_cast<double>(mazeFloors) / std::max(1, mazeWalks));
  fmt::print("# wins_by_profession={}\n", fmt::join(winsByProfession, "/"));
}

}  // namespace Bot
