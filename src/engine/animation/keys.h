// One object's part in a clip of the nearest Animator above it. Each attribute is a list of "seconds:value" keys:
//
//   x, y                  added to the object's position      spin      degrees added to its rotation
//   grow, growX, growY    multiply its scale                  alpha     multiplies its sprite's alpha
//   tint                  colours that multiply its sprite's  frames    sprites, each shown from its time on
//
// `delay` shifts all keys and hides the sprite until then, `period` repeats them, and `state` confines them to one of
// the animator's states.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

class SpriteRenderer;

class Keys : public Component {
 public:
  void Bind(Binder& bind) override;

  bool BelongsTo(const std::string& stateName) const { return state.empty() || state == stateName; }
  float EndTime() const { return delay + lastKeyTime; }

  // Takes the object as it stands now for what the keys are measured from.
  void RememberRest();
  // A weight of 0 gives the rest pose.
  void Show(float time, float weight);

 private:
  template <class Value>
  using Track = std::vector<std::pair<float, Value>>;

  template <class Value, class Reader>
  Track<Value> ReadTrack(std::string_view text, Reader read);
  Color TintAt(float time) const;

  std::string state;
  float delay = 0;
  float period = 0;
  float lastKeyTime = 0;
  std::optional<Curve> x, y, spin, grow, growX, growY, alpha;
  Track<Color> tint;
  Track<SpritePtr> frames;

  Handle<SpriteRenderer> renderer;
  Vec3 restPosition{0};
  Vec3 restRotation{0};
  Vec3 restScale{1};
  Color restColor;
};

}  // namespace Engine
