/*
 * Finds overlaps by comparing shapes once per Step and turns the changes into events. OnEnable
 * gives a trigger a ticket, a number that only grows, and appends it to the Space of the run, so
 * the list stays sorted by ticket. Step drops stale entries, FindContacts gathers what a trigger
 * overlaps now, and Report compares that with the contacts of its last turn, using a binary search
 * that relies on the sorting.
 */
#include "engine/physics/trigger.h"

#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Engine {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Across(Vec2 v) { return {-v.y, v.x}; }

// How far a box reaches from its centre along a direction.
float Reach(const Trigger::Shape& box, Vec2 direction) {
  // A half size of (2, 1) on the x axis reaches 2 * 0.6 + 1 * 0.8 = 2 along (0.6, 0.8).
  return box.halfSize.x * std::abs(Dot(box.axis, direction)) +
         box.halfSize.y * std::abs(Dot(Across(box.axis), direction));
}

}  // namespace

bool Trigger::Shape::Overlaps(const Shape& other) const {
  const Vec2 apart = other.centre - centre;
  // Without a half size the other is a circle: it touches when the gap from its centre to this box
  // is at most both radii together.
  if (other.halfSize == Vec2{0}) {
    const Vec2 gap{std::max(std::abs(Dot(apart, axis)) - halfSize.x, 0.0f),
                   std::max(std::abs(Dot(apart, Across(axis))) - halfSize.y, 0.0f)};
    return SquaredLength(gap) <= (radius + other.radius) * (radius + other.radius);
  }
  if (halfSize == Vec2{0}) return other.Overlaps(*this);
  // Two rectangles are apart exactly when one of their four side directions shows a gap. Radii
  // play no part here.
  for (const Vec2 direction : {axis, Across(axis), other.axis, Across(other.axis)}) {
    if (std::abs(Dot(apart, direction)) > Reach(*this, direction) + Reach(other, direction)) return false;
  }
  return true;
}

struct Trigger::Space {
  std::vector<Contact> triggers;  // By ticket, with stale entries until the next step.
  uint64_t lastTicket = 0;
  // Scratch space. The shapes are those of `triggers`, worked out at most once a step.
  std::vector<Shape> shapes;
  std::vector<Contact> found;
  std::vector<Contact> before;

  static bool IsCurrent(const Contact& entry) { return entry.other && entry.other->ticket == entry.ticket; }

  void FindContacts(const Trigger& trigger, size_t count) {
    found.clear();
    const Shape shape = trigger.WorldShape();
    // Once set, the watch holds even if its target is gone: then there are no contacts, not a
    // search among all.
    if (trigger.watched) {
      const Handle<Trigger> other = *trigger.watched;
      if (other && other->ticket && shape.Overlaps(other->WorldShape())) found.push_back({other->ticket, other});
      return;
    }
    while (shapes.size() < count) shapes.push_back(triggers[shapes.size()].other->WorldShape());
    for (size_t i = 0; i < count; ++i) {
      if (shape.Overlaps(shapes[i]) && triggers[i].other != &trigger) found.push_back(triggers[i]);
    }
  }
};

void Trigger::Step() {
  Space& space = PerRun<Space>();
  std::erase_if(space.triggers, [](const Contact& entry) { return !Space::IsCurrent(entry); });
  space.shapes.clear();
  // A trigger that a listener enables waits for the next step.
  for (size_t i = 0, count = space.triggers.size(); i < count; ++i) {
    Trigger& trigger = *space.triggers[i].other;
    if (!trigger.ContactBegan.HasListeners() && !trigger.ContactEnded.HasListeners()) continue;
    if (!Space::IsCurrent(space.triggers[i])) continue;
    space.FindContacts(trigger, count);
    Log::Contain("a trigger contact", [&] { trigger.Report(space.found); });
  }
}

void Trigger::Report(const std::vector<Contact>& now) {
  std::vector<Contact>& before = PerRun<Space>().before;
  before = contacts;
  // Stored before any listener runs, so that one that disables this trigger leaves the contacts
  // cleared.
  contacts = now;
  const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
    return std::binary_search(list.begin(), list.end(), contact, [](auto& a, auto& b) { return a.ticket < b.ticket; });
  };
  const uint64_t ownTicket = ticket;  // A listener may switch this trigger off.
  // With tickets 3 and 5 before and 5 and 8 now, 3 ends and 8 begins. A trigger that was switched
  // off and on between steps has a new ticket, so its contact ends and begins again.
  for (const Contact& contact : before) {
    if (ticket == ownTicket && contact.other && !isIn(now, contact)) ContactEnded.Invoke(*contact.other);
  }
  for (const Contact& contact : now) {
    if (ticket == ownTicket && Space::IsCurrent(contact) && !isIn(before, contact)) ContactBegan.Invoke(*contact.other);
  }
}

void Trigger::Bind(Binder& bind) { bind.Field("offset", Offset); }

void Trigger::OnEnable() {
  Space& space = PerRun<Space>();
  ticket = ++space.lastTicket;
  space.triggers.push_back({ticket, this});
}

void Trigger::OnDisable() {
  ticket = 0;
  contacts.clear();
}

void CircleTrigger::Bind(Binder& bind) {
  Trigger::Bind(bind);
  bind.Field("radius", Radius);
}

Trigger::Shape CircleTrigger::WorldShape() const {
  const Affine& toWorld = Object().ToWorld();
  // A circle stays a circle under uneven scale and takes the larger: scales 2 and 3 make a radius
  // of 0.5 into 1.5.
  return {.centre = toWorld.Point(Offset), .radius = Radius * std::max(Length(toWorld.x), Length(toWorld.y))};
}

void BoxTrigger::Bind(Binder& bind) {
  Trigger::Bind(bind);
  bind.Field("width", Width);
  bind.Field("height", Height);
}

Trigger::Shape BoxTrigger::WorldShape() const {
  const Affine& toWorld = Object().ToWorld();
  // A width scale of 0 leaves no direction to divide out, so the axis falls back to (1, 0).
  const Vec2 scale{Length(toWorld.x), Length(toWorld.y)};
  return {.centre = toWorld.Point(Offset),
          .axis = scale.x > 0 ? toWorld.x / scale.x : Vec2{1, 0},
          .halfSize = Vec2{Width, Height} * scale * 0.5f};
}

const ComponentType<CircleTrigger> kCircleTrigger("CircleTrigger");
const ComponentType<BoxTrigger> kBoxTrigger("BoxTrigger");

}  // namespace Engine
