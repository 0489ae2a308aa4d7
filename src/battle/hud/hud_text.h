// The short-lived texts of the HUD. Each is placed once, follows its curves for `totalTime` seconds of game time, and
// goes back to the pool.
#pragma once

#include <string>

#include "battle/hud/hud_widget.h"
#include "client/heroes/hero_types.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class TimedText : public HUDWidget {
 public:
  void Bind(Binder& bind) override;

 protected:
  // Call it once the widget has been placed.
  void Begin(const std::string& str);
  // `t` runs from 0 to 1.
  virtual void Animate(float t);
  // At a random point within half a unit, and as large as the figure that `target` draws is drawn.
  void PlaceNear(const SceneObject& target);

  Handle<Text> text;
  float size = 1;  // A crowd draws its figures smaller, and their numbers with them.

 private:
  void OnUpdate() override;

  float totalTime = 1;
  Curve scaleCurve;
  float timer = 0;
};

// A text that also drifts and fades.
class FloatingText : public TimedText {
 public:
  void Bind(Binder& bind) override;

 protected:
  void Float(const std::string& str);
  void Animate(float t) override;

  Vec2 offset{1};  // World units of travel at a curve value of 1.

 private:
  Curve alphaCurve, offsetXCurve, offsetYCurve;
  Vec3 origin{0};
};

// A number over a figure: damage, a miss or a cure.
class HUDText : public FloatingText {
 public:
  void Init(const SceneObject& target, const std::string& str);
};

// A gain or loss of an attribute, above all screens.
class HUDAttr : public FloatingText {
 public:
  void Init(Vec3 pos, const std::string& str, Color color);
};

// The name of a skill on the banner of its caster's profession.
class HUDTextSkill : public TimedText {
 public:
  void Bind(Binder& bind) override;
  void Init(const SceneObject& target, ProfessionType type, const std::string& str);

 private:
  Handle<Image> imgBG;
};

}  // namespace Game
