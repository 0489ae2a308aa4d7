/*
 * Evaluates a piecewise cubic through timed keys. Through and AddKey fill in each key's slope with
 * SlopeAcross, and Evaluate then needs only the two keys around the asked time. All of it relies
 * on the keys being in ascending time order, which FirstAfter searches by and AddKey preserves.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

auto FirstAfter(const std::vector<Curve::Key>& keys, float time) {
  return std::find_if(keys.begin(), keys.end(), [time](const Curve::Key& key) { return key.time > time; });
}

}  // namespace

Curve Curve::Through(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  std::vector<Key>& all = curve.keys;
  for (size_t i = 0; i < all.size(); ++i) {
    all[i].slope = curve.SlopeAcross(i);
    if (i == 0 || i + 1 == all.size()) continue;
    // A cubic stays between its ends as long as neither end is over three times as steep as the chord.
    const float before = Slope(all[i - 1], all[i]);
    const float after = Slope(all[i], all[i + 1]);
    // With chords of 1 and 9 on either side the slope is held within 3; at a peak, a valley or a
    // flat stretch the limit is 0, so the curve levels out there.
    const float limit = before * after > 0 ? 3 * std::min(std::abs(before), std::abs(after)) : 0;
    all[i].slope = std::clamp(all[i].slope, -limit, limit);
  }
  return curve;
}

void Curve::AddKey(float time, float value) {
  const auto key = keys.insert(FirstAfter(keys, time), {time, value});
  key->slope = SlopeAcross(key - keys.begin());
}

float Curve::SlopeAcross(size_t index) const {
  return Slope(keys[index == 0 ? 0 : index - 1], keys[std::min(index + 1, keys.size() - 1)]);
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = FirstAfter(keys, time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  // Never zero: next is strictly later than `time`, and from is not, even when several keys share
  // one time.
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * u * (from.slope * u - next->slope * t);
}

}  // namespace Engine
