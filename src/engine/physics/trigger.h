// Shapes that report when they begin and cease to overlap others. Nothing is pushed about.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

// A shape moves, turns and scales with its object, and ignores z. Only a trigger that has a listener looks for
// contacts, so a crowd of silent ones costs next to nothing.
class Trigger : public Component {
 public:
  // The shape in the world: a turned rectangle grown by a radius, which covers both circles and boxes.
  struct Shape {
    Vec2 centre{0};
    Vec2 axis{1, 0};
    Vec2 halfSize{0};
    float radius = 0;

    bool Overlaps(const Shape& other) const;
  };

  // For the runtime: finds the contacts of one fixed step. Triggers take their turns, and meet others, in the order in
  // which they were enabled.
  static void Step();

  // Ignores everything but `other`, which spares a shot at one target the search among all.
  void WatchOnly(Trigger* other) { watched = other; }

  // Reads the attribute `offset`.
  void Bind(Binder& bind) override;

  // Raised with the other trigger. A contact also ends when the other is switched off; one that is switched off itself
  // forgets its contacts silently.
  Event<Trigger&> ContactBegan;
  Event<Trigger&> ContactEnded;
  Vec2 Offset{0};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Contact {
    uint64_t ticket;
    Handle<Trigger> other;
  };
  struct Space;

  virtual Shape WorldShape() const = 0;
  void Report(const std::vector<Contact>& now);

  uint64_t ticket = 0;            // Numbers the enablings of all triggers; 0 while disabled.
  std::vector<Contact> contacts;  // By ticket.
  std::optional<Handle<Trigger>> watched;
};

class CircleTrigger : public Trigger {
 public:
  void Bind(Binder& bind) override;

  float Radius = 0.5f;

 private:
  Shape WorldShape() const override;
};

class BoxTrigger : public Trigger {
 public:
  void Bind(Binder& bind) override;

  float Width = 1;
  float Height = 1;

 private:
  Shape WorldShape() const override;
};

}  // namespace Engine
