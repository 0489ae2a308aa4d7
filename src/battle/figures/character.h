// A figure: a hero's record, a side, and the seven components that make it fight. Figures are pooled, so a step that is
// delayed holds a LifeHandle.
#pragma once

#include <functional>
#include <vector>

#include "client/fwd.h"
#include "engine/scene/component.h"

namespace GameClient {
struct Attr;
struct ExtraAttr;
}  // namespace GameClient

namespace Game {

class Character;
class CharacterAi;
class CharacterAnimation;
class CharacterAttack;
class CharacterCom;
class CharacterHealth;
class CharacterMove;
class CharacterSkill;
class CharacterState;
class GameTeam;
class SkillAffectBase;

using Characters = std::vector<Handle<Character>>;

enum class MoveDirection { Left = 1, Right = 2 };

// -1 or 1, along x.
constexpr float Sign(MoveDirection direction) { return direction == MoveDirection::Right ? 1 : -1; }
// Left when the two are level.
constexpr MoveDirection Towards(Vec3 from, Vec3 to) {
  return from.x < to.x ? MoveDirection::Right : MoveDirection::Left;
}

class Character : public Component {
 public:
  void Bind(Binder& bind) override;

  // Forgets whatever the figure's last use left behind.
  void BeginLife();

  // Hands a record's attributes to the components, which also switches on those that act.
  void ApplyAttr(HeroPtr heroInfo, bool applyIntensity, bool isCalcAttr, const std::function<void()>& onApplyDone = {});
  // The same, after writing these values into the figure's own record.
  void SetAttr(const Attr& attr, const ExtraAttr& extraAttr);
  void SetComponentsActive(bool isActive);
  void AddBuff(SkillAffectBase& buff);

  GameTeam& OppositeTeam() const;

  // Where the figure is by the rules.
  Vec3 Position() const { return Object().Position(); }

  // It may be drawn a little way off, so that figures on one spot can be told apart. Its bar, its numbers and the
  // effects on it follow the drawing; the rules never do.
  SceneObject& Body() const { return *body; }
  Vec3 DrawnPosition() const { return body->Position(); }
  Vec2 DrawnOffset() const { return body->LocalPosition(); }
  void SetDrawnOffset(Vec2 offset) { body->SetLocalPosition({offset, 0}); }
  float DrawnScale() const { return body->LocalScale().y; }
  void SetDrawnScale(float scale);

  void SetSpriteOrderIndex(int index);

  std::vector<Handle<CharacterCom>> CharacterComs;  // In the template's order.
  Handle<CharacterMove> move;
  Handle<CharacterAi> ai;
  Handle<CharacterHealth> health;
  Handle<CharacterAttack> attack;
  Handle<CharacterState> state;
  Handle<CharacterSkill> skill;
  Handle<CharacterAnimation> animation;
  std::vector<Handle<SkillAffectBase>> SkillAffectBuffs;
  HeroPtr HeroInfo;
  Handle<GameTeam> MyTeam;
  Vec2 CrowdOffset{0};  // The part of the drawn offset that comes from making room for others.
  // Where it last stood in the battle's list of figures; kept by GameInfoBase::FieldOrder.
  std::size_t FieldOrder = 0;

 private:
  Handle<SceneObject> body;
};

}  // namespace Game
