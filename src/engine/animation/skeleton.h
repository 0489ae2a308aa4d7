// Draws a cut-out figure with its feet on the object, and plays its animations:
//
//   <Skeleton figure="Figures/Hero1001" sortingLayer="Character"/>
//
// A frame only moves the clock on; the pose is worked out when the figure is drawn. A figure that has an "idle" plays
// it whenever it is switched on with nothing else to play; animation="move" names another.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton_data.h"
#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace Engine {

class Skeleton : public Drawable {
 public:
  static constexpr int kEndless = 0;
  static constexpr int kStoredPlays = -1;

  void Bind(Binder& bind) override;
  void Draw(DrawList& list) override;

  // Starts an animation, easing out of the present pose. An endless one that is already playing just goes on. For a
  // name that the figure lacks, nothing changes and the result is false.
  bool Play(std::string_view name, int plays = kStoredPlays) { return FadeIn(name, kShortFade, plays); }
  bool FadeIn(std::string_view name, float seconds, int plays = kStoredPlays);

  bool HasAnimation(std::string_view name) const { return figure->FindClip(name) != nullptr; }
  // Of one play; 0 for a name that the figure lacks.
  float Duration(std::string_view name) const;
  // Empty when nothing plays.
  std::string_view AnimationName() const;

  // Every play is over and the last pose is held. Never true of an endless animation.
  bool IsComplete() const;
  // The first play is over, which an endless animation reaches too.
  bool HasPlayedThrough() const;

  // Of the whole skeleton, on top of the game's; 0 freezes it.
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // From the feet to the top of the figure at rest, in the object's own units.
  float Height() const { return figure->Height; }
  SkeletonData::Pose CurrentPose() const;

  Engine::Color Color;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kShortFade = 0.08f;

  struct Playback {
    const SkeletonClip* Clip = nullptr;
    int Plays = 1;
    double Time = 0;
  };

  void OnUpdate() override;
  SkeletonData::Pose PoseOf(const Playback& playback) const;

  Asset<SkeletonData> figure;
  std::string firstAnimation = "idle";
  Playback current;
  Playback fadingOut;  // Stands still at the moment it was replaced.
  float fadeLength = 0;
  float timeScale = 1;
  float loopOffset = 0;  // A share of a loop, so that a crowd does not breathe and march in step.
};

}  // namespace Engine
