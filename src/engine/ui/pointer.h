// What a component implements in order to be tapped or dragged. Its object then takes the pointer over its whole
// rectangle, with or without a picture. Points are in the UI camera's world.
#pragma once

#include "engine/core/math.h"

namespace Engine {

// Every handler on the nearest object at or above the one that was hit hears these.
class PointerHandler {
 public:
  // While false, taps go to the next handler above.
  virtual bool TakesTaps() const { return true; }

  virtual void OnPointerDown(Vec2 /*point*/) {}
  // The press is over, whether or not a tap follows.
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  // After half a second without moving. Return true to have it instead of the tap.
  virtual bool OnLongPress() { return false; }

 protected:
  ~PointerHandler() = default;
};

// A drag goes to the nearest handler that accepts it, and cancels the tap.
class DragHandler {
 public:
  // The pointer went down somewhere inside. Return true if that stopped a movement, and so is no tap.
  virtual bool OnGrab() { return false; }
  // The pointer has left `start` for `point`. Return false to leave the drag to a handler further up.
  virtual bool OnBeginDrag(Vec2 start, Vec2 point) = 0;
  virtual void OnDrag(Vec2 point) = 0;
  virtual void OnEndDrag() {}
  // Return true if the wheel was used.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace Engine
