#include "battle/crowd.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/figures/character_health.h"
#include "battle/game_info_base.h"
#include "client/heroes/hero_info.h"
#include "engine/core/per_run.h"

namespace Game {
namespace {

constexpr Vec2 kRoom{2.5f, 2.6f};      // World units between two figures of full size that do not hide each other.
constexpr float kAreaAtFullSize = 10;  // With less of the stage for each, figures are drawn smaller.
constexpr float kSmallestScale = 0.7f;

struct Build {
  float scale;
  float radius;  // These two in units of kRoom.
  float lift;    // A tall figure hides more of what stands behind it.
  float margin;  // From the sides of the stage, in world units.
};
constexpr Build kOrdinary{1, 0.5f, 0, 0};
constexpr Build kBoss{0.85f, 0.95f, 0.3f, 1.1f};

constexpr float kFoeReach = 1.25f;  // Opponents leave room for their weapons, and would rather stand side by side.
constexpr Vec2 kFoeShove{1.6f, 0.4f};
constexpr float kStiffness = 9;   // Speed for each unit of overlap.
constexpr float kHoming = 0.6f;   // Speed for each unit away from home.
constexpr float kLooseCrowd = 8;  // More figures than this are drawn home less firmly, or they would crush the middle.
constexpr float kTopSpeed = 3.5f;
constexpr float kLongestStep = 1.0f / 30;  // Longer ones would make the crowd shiver.
constexpr float kGoldenAngle = 2.39996f;
constexpr int kOrdersPerFigure = 10;  // Room for its aura and its effects.
constexpr size_t kFewForCells = 64;   // Below this, comparing every pair is quicker than sorting them into cells.
constexpr float kFarthestCell = 1e6f;

constexpr float kNoMansLand = 1.2f;       // World units between the two front ranks.
constexpr Vec2 kRankRoom{1.9f, 2.1f};     // Of a figure of full size, which may overlap the ones behind it a little.
constexpr float kSmallestInRanks = 0.5f;  // Smaller, a figure could not be told from its neighbours.
constexpr float kMarching = 6;            // The share of the way to its place that a figure covers in a second.

bool IsBoss(const Character& figure) { return figure.HeroInfo->Data->ProfessionType == ProfessionType::Boss; }

struct Switch {
  bool IsOn = true;
};

}  // namespace

Vec2 Stage::Home(Vec3 position) const {
  const float within = std::clamp(position.x, -SqueezeFrom, SqueezeFrom);
  return {within + (position.x - within) * Squeeze, position.y};
}

void Crowd::SetOn(bool isOn) { PerRun<Switch>().IsOn = isOn; }

void Crowd::Spread(const GameInfoBase& battle, float seconds) {
  if (!PerRun<Switch>().IsOn) return;
  const Stage stage = battle.DrawnStage();
  if (stage.InRanks) {
    DrawInRanks(battle.MyTeam, stage, true, seconds);
    DrawInRanks(battle.EnemyTeam, stage, false, seconds);
    return;
  }
  const float areaForEach = stage.Bounds.size.x * stage.Bounds.size.y / battle.AllCharacters.size();
  const float scale = std::clamp(std::sqrt(areaForEach / kAreaAtFullSize), kSmallestScale, 1.0f);
  // Too many for the stage, even when drawn small, stand closer together.
  const Vec2 room = kRoom * std::min(std::sqrt(areaForEach / (kRoom.x * kRoom.y)), scale);

  members.clear();
  for (const auto& figure : battle.AllCharacters) {
    if (!figure->health->IsAlive()) continue;
    const Build& build = IsBoss(*figure) ? kBoss : kOrdinary;
    const float growth = IsBoss(*figure) ? 1 / scale : 1;  // A boss keeps its size in any crowd.
    const Vec2 home = stage.Home(figure->Position());
    figure->SetDrawnScale(scale * build.scale * growth);
    members.push_back({.figure = figure.Get(),
                       .home = home,
                       .place = (home + figure->CrowdOffset) / room + Vec2{0, build.lift},
                       .radius = build.radius * growth,
                       .margin = {build.margin, 0},
                       .side = figure->MyTeam == &battle.MyTeam ? -1.0f : 1.0f});
  }
  PushApart();

  const float homing = kHoming * std::min(1.0f, kLooseCrowd / battle.AllCharacters.size());
  for (const Member& member : members) {
    Vec2& offset = member.figure->CrowdOffset;
    const Vec2 velocity = member.push * room * kStiffness - offset * homing;
    offset += velocity * (kTopSpeed / std::max(Length(velocity), kTopSpeed) * std::min(seconds, kLongestStep));
    const Vec2 drawn =
        glm::clamp(member.home + offset, stage.Bounds.min + member.margin, stage.Bounds.Max() - member.margin);
    offset = drawn - member.home;
    member.figure->SetDrawnOffset(drawn - Vec2(member.figure->Position()));
  }
}

void Crowd::PushApart() {
  // A crowd on one spot asks for every step, each pair of times; they are worked out once.
  for (size_t j = steps.size(); j < members.size(); ++j)
    steps.push_back({std::cos(kGoldenAngle * j), std::sin(kGoldenAngle * j)});
  const auto shoveApart = [this](size_t i, size_t j) {
    Member& a = members[i];
    Member& b = members[j];
    const Vec2 apart = b.place - a.place;
    const bool areFoes = a.side != b.side;
    const float reach = (a.radius + b.radius) * (areFoes ? kFoeReach : 1);
    if (SquaredLength(apart) >= reach * reach) return;
    const float distance = Length(apart);
    const Vec2 away = distance > 0 ? apart / distance : Vec2{steps[j].x + b.side - a.side, steps[j].y};
    const Vec2 shove = away * (reach - distance) * (areFoes ? kFoeShove : Vec2{1});
    a.push -= shove * b.radius;
    b.push += shove * a.radius;
  };

  if (!SortIntoCells()) {
    for (size_t i = 0; i < members.size(); ++i) {
      for (size_t j = i + 1; j < members.size(); ++j) shoveApart(i, j);
    }
    return;
  }
  // Only the neighbouring cells can hold someone within reach. They are visited in the same order as a walk over
  // every pair would take, so that the pushes add up exactly as they would then.
  using Run = std::pair<const CellEntry*, const CellEntry*>;
  for (size_t i = 0; i < members.size(); ++i) {
    const glm::ivec2 home = cellOf[i];
    std::array<Run, 9> runs;
    size_t runCount = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const glm::ivec2 cell = home + glm::ivec2{dx, dy};
        const auto begin = std::lower_bound(cells.begin(), cells.end(), CellEntry{cell, static_cast<uint32_t>(i + 1)});
        const auto end = std::upper_bound(begin, cells.end(), CellEntry{cell, UINT32_MAX});
        if (begin != end)
          runs[runCount++] = {cells.data() + (begin - cells.begin()), cells.data() + (end - cells.begin())};
      }
    }
    while (true) {
      Run* next = nullptr;
      for (size_t r = 0; r < runCount; ++r) {
        if (runs[r].first != runs[r].second && (!next || runs[r].first->index < next->first->index)) next = &runs[r];
      }
      if (!next) break;
      shoveApart(i, next->first->index);
      ++next->first;
    }
  }
}

// Cells as wide as the longest reach, between foes or friends, unless the crowd is small or has strayed out of any
// sensible range.
bool Crowd::SortIntoCells() {
  if (members.size() < kFewForCells) return false;
  float widest = 0;
  for (const Member& member : members) widest = std::max(widest, member.radius);
  // A little wider than needed, so that rounding never parts two figures that touch.
  const float width = 2 * widest * std::max(kFoeReach, 1.0f) * 1.01f;
  if (!(width > 0)) return false;
  cells.clear();
  cellOf.clear();
  for (const Member& member : members) {
    const Vec2 at = glm::floor(member.place / width);
    if (!(std::abs(at.x) < kFarthestCell && std::abs(at.y) < kFarthestCell)) return false;
    cellOf.emplace_back(at);
    cells.push_back({cellOf.back(), static_cast<uint32_t>(cells.size())});
  }
  std::sort(cells.begin(), cells.end());
  return true;
}

float Crowd::RankPlaces(std::span<Character* const> figures, const Stage& stage, bool isLeft) {
  places.assign(figures.size(), Vec2{0});
  if (figures.empty()) return 1;
  // The shortest reach in front. The definition's reach, which an arena rival's factor cannot reorder.
  order.resize(figures.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return figures[a]->HeroInfo->Data->BaseAttr.AttackRange < figures[b]->HeroInfo->Data->BaseAttr.AttackRange;
  });

  // Files run from the front to the back; each holds `perFile` figures from top to bottom, and every other file is set
  // half a place lower, so that a figure is not hidden by the one in front of it.
  const float middle = stage.Bounds.Center().x;
  const Vec2 half{stage.Bounds.size.x / 2 - kNoMansLand / 2, stage.Bounds.size.y};
  const int count = static_cast<int>(figures.size());
  const int files = std::clamp(
      static_cast<int>(std::round(std::sqrt(count * half.x * kRankRoom.y / (half.y * kRankRoom.x)))), 1, count);
  const int perFile = (count + files - 1) / files;
  const Vec2 place{half.x / files, half.y / (perFile + (files > 1 ? 0.5f : 0))};
  const float forward = isLeft ? 1 : -1;
  const float front = middle - forward * kNoMansLand / 2;
  for (int i = 0; i < count; ++i) {
    const int file = i / perFile;
    const int inFile = std::min(perFile, count - file * perFile);
    // A file that is not full stands in the middle of its height.
    const float lower = (perFile - inFile) / 2.0f + (file % 2 ? 0.5f : 0);
    places[order[i]] = {front - forward * (file + 0.5f) * place.x,
                        stage.Bounds.Max().y - (i % perFile + 0.5f + lower) * place.y};
  }
  return std::clamp(std::min(place.x / kRankRoom.x, place.y / kRankRoom.y), kSmallestInRanks, 1.0f);
}

void Crowd::DrawInRanks(const GameTeam& side, const Stage& stage, bool isLeft, float seconds) {
  ranked.clear();
  for (const auto& figure : side.Members()) {
    if (figure->health->IsAlive() && figure->Object().IsActive()) ranked.push_back(figure.Get());
  }
  const float scale = RankPlaces(ranked, stage, isLeft);
  const float pull = std::min(1.0f, kMarching * seconds);
  for (size_t i = 0; i < ranked.size(); ++i) {
    Character& figure = *ranked[i];
    figure.SetDrawnScale(IsBoss(figure) ? kBoss.scale : scale);
    const Vec2 position = Vec2(figure.Position());
    // A figure that has just come onto the field goes straight to its place.
    const bool isNew = figure.CrowdOffset == Vec2{0};
    const Vec2 drawn =
        isNew ? places[i] : position + figure.CrowdOffset + (places[i] - position - figure.CrowdOffset) * pull;
    figure.CrowdOffset = drawn - position;
    // One that stands exactly on its place has still been placed.
    if (figure.CrowdOffset == Vec2{0}) figure.CrowdOffset.x = std::numeric_limits<float>::min();
    figure.SetDrawnOffset(drawn - position);
  }
}

void Crowd::Sort(const GameInfoBase& battle) {
  depths.clear();
  for (const auto& figure : battle.AllCharacters) depths.emplace_back(figure->DrawnPosition().y, figure.Get());
  std::sort(depths.begin(), depths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < depths.size(); ++i)
    depths[i].second->SetSpriteOrderIndex(static_cast<int>(i) * kOrdersPerFigure);
}

}  // namespace Game
