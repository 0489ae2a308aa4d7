/*
 * Plays short texts that go back to the pool by themselves. An Init joins a UI root, places the
 * widget and only then begins, because Float takes the current position as the origin of the
 * drift. From there the update advances a timer and calls the virtual Animate, which sets the
 * scale and, for floating texts, the alpha and position too.
 */
#include "battle/hud/hud_text.h"

#include "battle/hud/ui_follow_target.h"
#include "engine/assets/binder.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {
namespace {

constexpr float kScatter = 0.5f;
constexpr float kSmallestText = 0.7f;  // Smaller, a number could not be read.

}  // namespace

void TimedText::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Field("totalTime", totalTime);
  bind.Field("scaleCurve", scaleCurve);
  // The update divides by totalTime, so zero or less is refused here.
  if (totalTime <= 0) bind.Element().Fail("needs a totalTime above 0");
}

void TimedText::PlaceNear(const SceneObject& target) {
  size = std::clamp(target.LocalScale().y, kSmallestText, 1.0f);
  UI::UIFollowTarget::SetToUIPos(target, Object(), Random().InsideUnitSphere() * kScatter * size);
}

void TimedText::Begin(const std::string& str) {
  timer = 0;
  text->SetText(str);
  // Applies the start of the curves at once; a reused widget would otherwise keep its last look
  // until the next update.
  Animate(0);
}

void TimedText::Animate(float t) { Object().SetLocalScale(Vec3{scaleCurve.Evaluate(t) * size}); }

void TimedText::OnUpdate() {
  timer += Time::Delta();
  Animate(timer / totalTime);
  if (timer >= totalTime) ReturnToPool();
}

void FloatingText::Bind(Binder& bind) {
  TimedText::Bind(bind);
  bind.Field("alphaCurve", alphaCurve);
  bind.Field("offsetXCurve", offsetXCurve);
  bind.Field("offsetYCurve", offsetYCurve);
  bind.Field("OffsetX", offset.x);
  bind.Field("OffsetY", offset.y);
}

void FloatingText::Float(const std::string& str) {
  origin = Object().Position();
  Begin(str);
}

void FloatingText::Animate(float t) {
  TimedText::Animate(t);
  text->Color.a = alphaCurve.Evaluate(t);
  // Measured from the origin, not from the last position, so frames do not add up. With an OffsetX
  // of 2, a curve value of 0.5 and a size of 0.7, the text stands 0.7 units to the side.
  Object().SetPosition(origin + Vec3{Vec2{offsetXCurve.Evaluate(t), offsetYCurve.Evaluate(t)} * offset * size, 0});
}

void HUDText::Init(const SceneObject& target, const std::string& str) {
  JoinHUD();
  PlaceNear(target);
  // A reused widget keeps the sign of its last use, but flipping it half of the time still leaves
  // both sides equally likely.
  if (Random().Value() > 0.5f) offset.x = -offset.x;
  Float(str);
}

void HUDAttr::Init(Vec3 pos, const std::string& str, Color color) {
  JoinTips();
  Object().SetPosition(pos);
  // Only red, green and blue last: Float animates at once, and that replaces the alpha with the
  // curve's.
  text->Color = color;
  Float(str);
}

void HUDTextSkill::Bind(Binder& bind) {
  TimedText::Bind(bind);
  bind.Field("imgBG", imgBG);
}

void HUDTextSkill::Init(const SceneObject& target, ProfessionType type, const std::string& str) {
  JoinHUD();
  PlaceNear(target);
  // The number of the enum value is part of the sprite's name, so reordering the professions would
  // change the banners.
  imgBG->Sprite = Sprite::Find("Skill/BG_" + std::to_string(static_cast<int>(type)));
  Begin(str);
}

const ComponentType<HUDText> kHUDText("HUDText");
const ComponentType<HUDAttr> kHUDAttr("HUDAttr");
const ComponentType<HUDTextSkill> kHUDTextSkill("HUDTextSkill");

}  // namespace Game
