// Small animations that a template sets up by itself. Each starts over whenever its object is enabled.
#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class CanvasGroup;

class Tweener : public Component {
 public:
  enum class Loop { Once, Repeat, Yoyo };

  void Bind(Binder& bind) override;

  // Starts over.
  void Play();

 protected:
  Tweener(Vec3 start, Vec3 end) : from(start), to(end) {}

  void OnEnable() override { Play(); }
  virtual void Apply(Vec3 value) = 0;

 private:
  void OnUpdate() override;
  void Sample();

  Vec3 from, to;
  float duration = 1;
  float delay = 0;
  Loop loop = Loop::Once;
  Curve shape;
  bool usesRealTime = false;
  bool hidesAtEnd = false;
  float elapsed = 0;
  bool isFinished = false;
};

// Its values are offsets from wherever the object is put.
class PositionTweener : public Tweener {
 public:
  PositionTweener() : Tweener(Vec3{0}, Vec3{0}) {}

 private:
  void Apply(Vec3 value) override;

  Vec2 applied{0};
};

// Degrees about z.
class RotationTweener : public Tweener {
 public:
  RotationTweener() : Tweener(Vec3{0}, Vec3{0}) {}

 private:
  void Apply(Vec3 value) override { Object().SetLocalRotation({0, 0, value.z}); }
};

class ScaleTweener : public Tweener {
 public:
  ScaleTweener() : Tweener(Vec3{1}, Vec3{1}) {}

 private:
  void Apply(Vec3 value) override { Object().SetLocalScale(value); }
};

// Fades the object with everything below it.
class AlphaTweener : public Tweener {
 public:
  AlphaTweener() : Tweener(Vec3{1}, Vec3{1}) {}

 private:
  void Apply(Vec3 value) override;

  Handle<CanvasGroup> group;
};

}  // namespace Engine
