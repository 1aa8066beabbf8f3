#pragma once
// Easing curves for tweens: a progress t in [0, 1] maps to an eased progress (0 at 0, 1 at 1;
// elastic and back curves overshoot in between).
#include <functional>

namespace engine {

enum class Ease {
  linear,
  in_sine, out_sine, in_out_sine,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_quart, out_quart, in_out_quart,
  in_quint, out_quint, in_out_quint,
  in_expo, out_expo, in_out_expo,
  in_circ, out_circ, in_out_circ,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  in_bounce, out_bounce, in_out_bounce,
};

// The ease a tween gets when none is chosen: a quadratic ease-out (fast start, soft stop).
// Sequences themselves run linearly; only their steps ease.
inline constexpr Ease kDefaultEase = Ease::out_quad;

// A curve drawn by hand (an animation curve chosen per object).
using EaseCurve = std::function<double(double)>;

double ease_value(Ease ease, double t);

}  // namespace engine
