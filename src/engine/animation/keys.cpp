/*
 * Turns key lists into curves, tints and sprite changes, and applies them to one object at a given
 * clip time. Bind reads the attributes, the animator then has RememberRest store the object's
 * pose, and Show computes from that stored pose each time, so repeated calls do not add up.
 * RememberRest must therefore come before the first Show.
 */
#include "engine/animation/keys.h"

#include "engine/assets/binder.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

template <class Value, class Reader>
Keys::Track<Value> Keys::ReadTrack(std::string_view text, Reader read) {
  Track<Value> track;
  for (const std::string_view key : Words(text)) {
    const size_t colon = key.find(':');
    const auto time = Parsed<float>(key.substr(0, colon));
    // Times must rise strictly, because TintAt divides by the gap between two neighbours.
    if (colon == key.npos || (!track.empty() && time <= track.back().first)) {
      throw std::invalid_argument("keys are \"seconds:value\", in order of time");
    }
    track.emplace_back(time, read(key.substr(colon + 1)));
    lastKeyTime = std::max(lastKeyTime, time);
  }
  return track;
}

void Keys::Bind(Binder& bind) {
  bind.Field("state", state);
  bind.Field("delay", delay);
  bind.Field("period", period);
  const std::pair<std::string_view, std::optional<Curve>*> curves[] = {
      {"x", &x}, {"y", &y}, {"spin", &spin}, {"grow", &grow}, {"growX", &growX}, {"growY", &growY}, {"alpha", &alpha}};
  for (const auto& entry : curves) {
    bind.Read(entry.first, [&](std::string_view text) {
      // The curve is parsed from the text below; this call checks the order of the keys and
      // extends `lastKeyTime`, on which EndTime rests.
      ReadTrack<float>(text, Parsed<float>);
      *entry.second = Parsed<Curve>(text);
    });
  }
  bind.Read("tint", [&](std::string_view text) { tint = ReadTrack<Color>(text, Parsed<Color>); });
  bind.Read("frames", [&](std::string_view text) { frames = ReadTrack<SpritePtr>(text, Resources::Require<Sprite>); });

  renderer = GetComponent<SpriteRenderer>();
  if (!renderer && (alpha || !tint.empty() || !frames.empty())) bind.Element().Fail("has no SpriteRenderer to colour");
}

void Keys::RememberRest() {
  restPosition = Object().LocalPosition();
  restRotation = Object().LocalRotation();
  restScale = Object().LocalScale();
  if (renderer) restColor = renderer->Color;
}

void Keys::Show(float time, float weight) {
  time -= delay;
  // With a delay of 0.2 and a period of 0.5, a clip time of 1.3 becomes 1.1 and then 0.1. Times
  // before the delay stay negative, which the alpha below depends on.
  if (period > 0 && time > 0) time = std::fmod(time, period);
  const auto value = [&](const std::optional<Curve>& curve, float neutral) {
    return curve ? Lerp(neutral, curve->Evaluate(time), weight) : neutral;
  };
  if (x || y) Object().SetLocalPosition(restPosition + Vec3{value(x, 0), value(y, 0), 0});
  if (spin) Object().SetLocalRotation(restRotation + Vec3{0, 0, value(spin, 0)});
  if (grow || growX || growY) {
    const float both = value(grow, 1);
    Object().SetLocalScale(restScale * Vec3{both * value(growX, 1), both * value(growY, 1), 1});
  }
  if (!renderer) return;
  renderer->Color = restColor * Lerp(kWhite, TintAt(time), weight);
  // Before the delay is over the sprite is hidden at full weight, yet a weight of 0 still leaves
  // it its rest alpha.
  renderer->Color.a *= time < 0 ? 1 - weight : value(alpha, 1);
  // The last sprite whose time has come wins. Before the first one the renderer keeps what it has.
  for (const auto& [from, sprite] : frames) {
    if (from <= time) renderer->Sprite = sprite;
  }
}

Color Keys::TintAt(float time) const {
  if (tint.empty()) return kWhite;
  const auto next = std::find_if(tint.begin(), tint.end(), [&](auto& key) { return key.first > time; });
  // Ahead of the first key its colour holds, and there is no earlier key to read.
  if (next == tint.begin()) return next->second;
  const auto& [lastTime, last] = next[-1];
  return next == tint.end() ? last : Lerp(last, next->second, (time - lastTime) / (next->first - lastTime));
}

const ComponentType<Keys> kKeys("Keys");

}  // namespace Engine
