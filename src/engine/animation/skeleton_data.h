// A cut-out figure as an asset: its bones, the pictures pinned to them and its animations.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace Engine {

// How far a bone is from its rest. The figure's own space is that of its drawing: y points down, and a positive
// rotation is clockwise.
struct BonePose {
  float X = 0;
  float Y = 0;
  float Rotation = 0;
  float ScaleX = 1;
  float ScaleY = 1;
  float Alpha = 1;

  // Turns the short way round, so that a finished somersault is not unwound.
  static BonePose Mix(const BonePose& from, const BonePose& to, float share);
};

struct SkeletonClip {
  // How a value travels to a key from the one before.
  enum class Ease { Smooth, Linear, In, Out };

  struct Key {
    float Time;
    float Value;
    SkeletonClip::Ease Ease;
  };

  struct Track {
    int Bone;
    float BonePose::*Channel;
    bool Repeats;  // Starts over after its last key, as a wing beat does.
    std::vector<Key> Keys;

    float At(float time) const;
  };

  std::string Name;
  float Length = 0;
  int Plays = 1;  // 0 is endless.
  std::vector<Track> Tracks;
};

struct SkeletonData : Resource {
  static constexpr int kMaxBones = 32;
  using Pose = std::array<BonePose, kMaxBones>;

  struct Bone {
    int Parent;  // An earlier bone, or -1.
    Vec2 Pivot;
  };

  // The sprite's pivot is the figure's origin.
  struct Piece {
    SpritePtr Sprite;
    int Bone;
  };

  static constexpr std::string_view kExtensions = ".skeleton";
  static Asset<SkeletonData> Decode(ResourceData data);

  const SkeletonClip* FindClip(std::string_view name) const;
  Pose PoseAt(const SkeletonClip* clip, float time) const;

  float Scale = 1;   // World units to a unit of the drawing.
  float Height = 0;  // Of the figure at rest, in world units.
  std::vector<Bone> Bones;
  std::vector<Piece> Pieces;  // From back to front.
  std::vector<SkeletonClip> Clips;
  Pose Rest;
};

}  // namespace Engine
