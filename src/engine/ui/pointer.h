#pragma once
// Pointer events delivered to components. Every active, enabled component of the pressed object
// that implements PointerHandler hears them (colliders and widgets alike).
#include "engine/core/geometry.h"

namespace engine {

struct PointerEvent {
  Vec2 screen;       // pixels, origin lower-left
  Vec2 world;        // the screen point in world units (through the main camera)
  bool over = false; // on release: whether the pointer is still over the pressed object
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void on_pointer_down(const PointerEvent&) {}
  // The press ends, over the object or not.
  virtual void on_pointer_up(const PointerEvent&) {}
  // The press ends over the object it started on.
  virtual void on_pointer_click(const PointerEvent&) {}
  // The pointer leaves the pressed object (once per press).
  virtual void on_pointer_exit(const PointerEvent&) {}
  // The pointer moves while pressed (for sliders and scroll views).
  virtual void on_pointer_drag(const PointerEvent&, Vec2 /*delta_pixels*/) {}
};

}  // namespace engine
