#pragma once
// The water park's drift: a straight move to a local spot at an even speed, linear, after a
// delay. Swimmers paddle and star lights wander with it, each drawing its next spot at the end.
#include <functional>
#include <utility>

#include "engine/tween/tween_actions.h"

namespace pawspa {

inline void drift_to(engine::GameObject& obj, const engine::Vec3& local, double speed, double delay,
                     std::function<void()> then) {
  engine::move_local(obj, local, speed)
      .set_speed_based()
      .set_ease(engine::Ease::linear)
      .set_delay(delay)
      .on_complete(std::move(then));
}

}  // namespace pawspa
