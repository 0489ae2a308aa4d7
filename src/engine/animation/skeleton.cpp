/*
 * Plays a figure's clips by counting time in `current` and works out bone transforms only on
 * drawing. FadeIn moves the running playback to `fadingOut`, whose clock stands still, and
 * CurrentPose mixes the two until the fade is over. Clips are raw pointers into the figure's data,
 * so they depend on `figure` staying loaded. Changes of `timeScale` affect fades too, since these
 * are measured on the clock of `current`.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/assets/binder.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// Turns and scales about the pivot. Drawings point y down and sprites point it up, hence the changed signs.
Affine BoneToParent(const SkeletonData::Bone& bone, const BonePose& pose) {
  const Vec2 pivot{bone.Pivot.x, -bone.Pivot.y};
  Affine place = Affine::Of({pivot.x + pose.X, pivot.y - pose.Y}, -pose.Rotation, {pose.ScaleX, pose.ScaleY});
  // Moves the origin so that the pivot itself lands on its own place plus the pose's offset. At
  // rest the two pivot terms cancel out.
  place.origin = place.Point({-pivot.x, -pivot.y});
  return place;
}

}  // namespace

void Skeleton::Bind(Binder& bind) {
  // Binder refuses attributes that nobody has read, so the base class has to take its own, such as
  // sortingLayer.
  Drawable::Bind(bind);
  if (!bind.Field("figure", figure)) bind.Element().Fail("needs figure");
  bind.Field("color", Color);
  bind.Field("animation", firstAnimation);
}

bool Skeleton::FadeIn(std::string_view name, float seconds, int plays) {
  const SkeletonClip* clip = figure->FindClip(name);
  if (!clip) return false;
  if (plays == kStoredPlays) plays = clip->Plays;
  if (clip == current.Clip && plays == kEndless && current.Plays == kEndless) return true;
  // When a clip is replaced before its clock has moved, `fadingOut` keeps the older one: idle,
  // then attack and move in the same frame, fades from idle to move.
  if (current.Time > 0) fadingOut = current;  // One that is replaced at once was never seen.
  fadeLength = seconds;
  current = {clip, plays};
  return true;
}

float Skeleton::Duration(std::string_view name) const {
  const SkeletonClip* clip = figure->FindClip(name);
  return clip ? clip->Length : 0;
}

std::string_view Skeleton::AnimationName() const { return current.Clip ? current.Clip->Name : std::string_view(); }

bool Skeleton::IsComplete() const {
  // A clip of 0.5 seconds with 3 plays is complete at 1.5.
  return !current.Clip || (current.Plays != kEndless && current.Time >= current.Clip->Length * current.Plays);
}

bool Skeleton::HasPlayedThrough() const { return !current.Clip || current.Time >= current.Clip->Length; }

void Skeleton::OnCreate() { loopOffset = CosmeticRandom().Value(); }

void Skeleton::OnEnable() {
  if (!current.Clip) Play(firstAnimation);
}

// A pooled figure must not begin its next life by getting up from its last death.
void Skeleton::OnDisable() { current = fadingOut = {}; }

void Skeleton::OnUpdate() { current.Time += Time::Delta() * timeScale; }

SkeletonData::Pose Skeleton::PoseOf(const Playback& playback) const {
  if (!playback.Clip) return figure->Rest;
  const double length = playback.Clip->Length;
  const bool isEndless = playback.Plays == kEndless;
  const double time = isEndless ? playback.Time + loopOffset * length : playback.Time;
  const bool isOver = !isEndless && time >= length * playback.Plays;
  // At the exact end fmod would give 0 and snap back to the first pose, so a finished clip is
  // sampled at its full length.
  return figure->PoseAt(playback.Clip, static_cast<float>(isOver ? length : std::fmod(time, length)));
}

SkeletonData::Pose Skeleton::CurrentPose() const {
  SkeletonData::Pose pose = PoseOf(current);
  // This also catches a fade length of 0 before the division. With 0.08 seconds, the share at 0.02
  // is 0.25.
  if (!fadingOut.Clip || current.Time >= fadeLength) return pose;
  const SkeletonData::Pose from = PoseOf(fadingOut);
  const auto share = static_cast<float>(current.Time / fadeLength);
  for (size_t i = 0; i < figure->Bones.size(); ++i) pose[i] = BonePose::Mix(from[i], pose[i], share);
  return pose;
}

void Skeleton::Draw(DrawList& list) {
  SkeletonData::Pose pose = CurrentPose();
  const Affine figureToWorld = Object().ToWorld() * Affine::Of({0, 0}, 0, Vec2(figure->Scale));
  std::array<Affine, SkeletonData::kMaxBones> toWorld;
  // Parents stand before their children, so one pass finds each parent's transform and alpha
  // ready. The figure's own alpha enters at the roots: 0.5 there and 0.8 on a child give 0.4.
  for (size_t i = 0; i < figure->Bones.size(); ++i) {
    const SkeletonData::Bone& bone = figure->Bones[i];
    const bool isRoot = bone.Parent < 0;
    toWorld[i] = (isRoot ? figureToWorld : toWorld[bone.Parent]) * BoneToParent(bone, pose[i]);
    pose[i].Alpha *= isRoot ? Color.a : pose[bone.Parent].Alpha;
  }
  for (const SkeletonData::Piece& piece : figure->Pieces) {
    const float alpha = pose[piece.Bone].Alpha;
    if (alpha <= 0) continue;
    list.SetTransform(toWorld[piece.Bone]);
    list.AddSprite(*piece.Sprite, {Color.WithAlpha(alpha)});
  }
}

const ComponentType<Skeleton> kSkeleton("Skeleton");

}  // namespace Engine
