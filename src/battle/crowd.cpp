#include "battle/crowd.h"

#include <glm/common.hpp>

#include "battle/figures/character_health.h"
#include "battle/game_info_base.h"
#include "client/heroes/hero_info.h"

namespace Game {
namespace {

constexpr Vec2 kRoom{1.9f, 1.7f};  // World units between two figures that do not hide each other.
constexpr float kRadius = 0.5f;
constexpr float kBossRadius = 0.85f;
constexpr float kStiffness = 9;  // Speed for each unit of overlap.
constexpr float kHoming = 0.7f;  // Speed for each unit away from home.
constexpr float kTopSpeed = 3.5f;
constexpr float kLongestStep = 1.0f / 30;  // Longer ones would make the crowd shiver.
constexpr float kGoldenAngle = 2.39996f;
constexpr int kOrdersPerFigure = 10;  // Room for its aura and its effects.

}  // namespace

Vec2 Stage::Home(Vec3 position) const {
  const float within = std::clamp(position.x, -SqueezeFrom, SqueezeFrom);
  return {within + (position.x - within) * Squeeze, position.y};
}

void Crowd::Spread(const GameInfoBase& battle, float seconds) {
  const Stage stage = battle.DrawnStage();
  // Too many for the stage stand closer together.
  const float capacity = stage.Bounds.size.x * stage.Bounds.size.y / (kRoom.x * kRoom.y);
  const Vec2 room = kRoom * std::min(std::sqrt(capacity / battle.AllCharacters.size()), 1.0f);

  members.clear();
  for (Character* figure : battle.AllCharacters) {
    if (!figure->health->IsAlive()) continue;
    const Vec2 home = stage.Home(figure->Position());
    const bool isBoss = figure->HeroInfo->Data->ProfessionType == ProfessionType::Boss;
    members.push_back({figure, home, (home + figure->CrowdOffset) / room, isBoss ? kBossRadius : kRadius,
                       figure->MyTeam == &battle.MyTeam ? -1.0f : 1.0f});
  }
  PushApart();

  for (const Member& member : members) {
    Vec2& offset = member.figure->CrowdOffset;
    const Vec2 velocity = member.push * room * kStiffness - offset * kHoming;
    offset += velocity * (kTopSpeed / std::max(Length(velocity), kTopSpeed) * std::min(seconds, kLongestStep));
    const Vec2 drawn = glm::clamp(member.home + offset, stage.Bounds.min, stage.Bounds.Max());
    offset = drawn - member.home;
    member.figure->SetDrawnOffset(drawn - Vec2(member.figure->Position()));
  }
}

void Crowd::PushApart() {
  for (size_t i = 0; i < members.size(); ++i) {
    Member& a = members[i];
    for (size_t j = i + 1; j < members.size(); ++j) {
      Member& b = members[j];
      const Vec2 apart = b.place - a.place;
      const float reach = a.radius + b.radius;
      if (SquaredLength(apart) >= reach * reach) continue;
      const float distance = Length(apart);
      const Vec2 away = distance > 0 ? apart / distance
                                     : Vec2{std::cos(kGoldenAngle * j) + b.side - a.side, std::sin(kGoldenAngle * j)};
      a.push -= away * (reach - distance) * b.radius;
      b.push += away * (reach - distance) * a.radius;
    }
  }
}

void Crowd::Sort(const GameInfoBase& battle) {
  depths.clear();
  for (Character* figure : battle.AllCharacters) depths.emplace_back(figure->DrawnPosition().y, figure);
  std::sort(depths.begin(), depths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < depths.size(); ++i)
    depths[i].second->SetSpriteOrderIndex(static_cast<int>(i) * kOrdersPerFigure);
}

}  // namespace Game
