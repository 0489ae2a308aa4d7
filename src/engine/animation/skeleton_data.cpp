/*
 * Decodes a skeleton file into bones, pieces and clips, and samples a clip into a pose. The file
 * is read from top to bottom, and bone names become indices into `Bones` on the way, so a bone
 * must be declared before whatever mentions it. Drawing relies on the resulting order of parents
 * before children. Sampling starts from the rest pose and replaces just the channels that have
 * tracks.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/binder.h"
#include "engine/assets/xml.h"

namespace Engine {
namespace {

using BoneNames = std::vector<std::string>;

// Maps progress from 0 to 1 onto the same range. At 0.25, Smooth gives about 0.16, In 0.06 and Out
// 0.44.
float Eased(SkeletonClip::Ease ease, float t) {
  switch (ease) {
    case SkeletonClip::Ease::Smooth:
      return t * t * (3 - 2 * t);
    case SkeletonClip::Ease::In:
      return t * t;
    case SkeletonClip::Ease::Out:
      return t * (2 - t);
    default:
      return t;
  }
}

int BoneNamed(const XmlElement& element, std::string_view attribute, const BoneNames& names) {
  const auto name = element.Require<std::string>(attribute);
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) element.Fail("no bone \"" + name + "\" is declared before this");
  return static_cast<int>(found - names.begin());
}

SkeletonClip::Track ReadTrack(const XmlElement& element, const BoneNames& bones) {
  // The order must match the list of names below, since the position of a name there selects the
  // member here.
  static constexpr std::array kChannels{&BonePose::X,      &BonePose::Y,      &BonePose::Rotation,
                                        &BonePose::ScaleX, &BonePose::ScaleY, &BonePose::Alpha};
  SkeletonClip::Track track{BoneNamed(element, "bone", bones), nullptr, element.Get("repeat", false), {}};
  const auto channel = element.Require<std::string>("channel");
  element.Checked("channel", [&] {
    track.Channel = kChannels[Binder::IndexOf(channel, {"x", "y", "rotate", "scaleX", "scaleY", "alpha"})];
  });
  const auto numbers = element.Require<std::vector<float>>("keys");
  if (numbers.empty() || numbers.size() % 3 != 0) element.Fail("keys must be triples of time, value and ease");
  for (size_t i = 0; i < numbers.size(); i += 3) {
    // The third number is the position in the Ease enum, so reordering that enum changes existing
    // files. "0 0 0 0.2 30 3" means 0 at the start and 30 at 0.2 seconds, reached with Out.
    track.Keys.push_back({numbers[i], numbers[i + 1], static_cast<SkeletonClip::Ease>(numbers[i + 2])});
  }
  return track;
}

SkeletonClip ReadClip(const XmlElement& element, const BoneNames& bones) {
  SkeletonClip clip{
      element.Require<std::string>("name"), element.Require<float>("length"), element.Get("plays", 1), {}};
  // Skeleton takes playing time modulo this length.
  if (clip.Length <= 0) element.Fail("length must be positive");
  for (const XmlElement& track : element.Children) clip.Tracks.push_back(ReadTrack(track, bones));
  return clip;
}

void AddBone(SkeletonData& figure, const XmlElement& element, BoneNames& bones) {
  // Poses and the transforms in Skeleton::Draw are arrays of this fixed size.
  if (bones.size() == SkeletonData::kMaxBones) element.Fail("too many bones");
  const bool isRoot = element.Get<std::string>("parent", "").empty();
  figure.Bones.push_back(
      {isRoot ? -1 : BoneNamed(element, "parent", bones), {element.Get("x", 0.0f), element.Get("y", 0.0f)}});
  // The name is added last, so until then `bones.size()` is the index of the new bone, and a bone
  // cannot name itself as parent.
  figure.Rest[bones.size()].Alpha = element.Get("alpha", 1.0f);
  bones.push_back(element.Require<std::string>("name"));
}

void AddPiece(SkeletonData& figure, const XmlElement& element, const BoneNames& bones) {
  const auto path = element.Require<std::string>("sprite");
  const SpritePtr sprite = Sprite::Find(path);
  if (!sprite) element.Fail("there is no sprite \"" + path + "\"");
  const int bone = BoneNamed(element, "bone", bones);
  figure.Pieces.push_back({sprite, bone});
  // Pieces whose bone is invisible at rest do not count towards the height. For the others, a top
  // 180 units above the pivot at a scale of 0.01 gives 1.8.
  if (figure.Rest[bone].Alpha > 0) {
    figure.Height = std::max(figure.Height, (sprite->Drawn.Max().y - sprite->Pivot.y) * figure.Scale);
  }
}

}  // namespace

BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float share) {
  return {Lerp(from.X, to.X, share),
          Lerp(from.Y, to.Y, share),
          from.Rotation + std::remainder(to.Rotation - from.Rotation, 360.0f) * share,
          Lerp(from.ScaleX, to.ScaleX, share),
          Lerp(from.ScaleY, to.ScaleY, share),
          Lerp(from.Alpha, to.Alpha, share)};
}

float SkeletonClip::Track::At(float time) const {
  // With the last key at 0.4, a time of 1.0 is read at 0.2. A track whose last key is at 0 has no
  // span to repeat.
  if (Repeats && Keys.back().Time > 0) time = std::fmod(time, Keys.back().Time);
  const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
  if (next == Keys.begin()) return next->Value;
  const Key& last = *(next - 1);
  if (next == Keys.end()) return last.Value;
  // `next` is later than `time` and `last` is not, so the divisor is above 0. The ease is that of
  // the key being approached.
  return Lerp(last.Value, next->Value, Eased(next->Ease, (time - last.Time) / (next->Time - last.Time)));
}

Asset<SkeletonData> SkeletonData::Decode(ResourceData data) {
  const XmlElement root = XmlElement::Read(data.Bytes, data.Path);
  auto figure = std::make_shared<SkeletonData>();
  // AddPiece multiplies by the scale, so it has to be set before the children are read.
  figure->Scale = root.Get("scale", 1.0f) / kCanvasUnitsPerWorldUnit;
  BoneNames bones;
  for (const XmlElement& element : root.Children) {
    if (element.Name == "Bone") {
      AddBone(*figure, element, bones);
    } else if (element.Name == "Piece") {
      AddPiece(*figure, element, bones);
    } else if (element.Name == "Animation") {
      figure->Clips.push_back(ReadClip(element, bones));
    } else {
      element.Fail("is no part of a skeleton");
    }
  }
  return figure;
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
  const auto found = std::find_if(Clips.begin(), Clips.end(), [name](const auto& clip) { return clip.Name == name; });
  return found == Clips.end() ? nullptr : &*found;
}

SkeletonData::Pose SkeletonData::PoseAt(const SkeletonClip* clip, float time) const {
  Pose pose = Rest;
  if (!clip) return pose;
  // Values replace those of the rest pose and are not added to them. If two tracks share a bone
  // and a channel, the later one wins.
  for (const SkeletonClip::Track& track : clip->Tracks) pose[track.Bone].*track.Channel = track.At(time);
  return pose;
}

}  // namespace Engine
