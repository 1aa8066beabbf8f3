/*
 * Computes the easing curves, one formula per Ease value. ease_value pins both ends before it
 * picks a formula, so the formulas matter only strictly between 0 and 1. The bounce and elastic
 * families are built from their out curve: the in curve is that curve turned around, and the
 * in-out curve joins both at half size.
 */
#include "engine/tween/tween_ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;     // overshoot of the back curves
constexpr double kPeriod = 0.3;       // period of the elastic curves, in units of the duration

// Four parabolas of the same steepness, each shifted to its own low point. The first reaches 1 at
// t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375, so the gap to 1 shrinks by a
// factor of 4 each time, and the last ends at 1.
double out_bounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double out_elastic(double t) {
  if (t <= 0) return 0;
  // The formula itself gives about 1.0005 at t = 1, so the end is set exactly.
  if (t >= 1) return 1;
  // A quarter period of shift makes the sine -1 at t = 0, so the curve starts at 0.
  const double s = kPeriod / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPi) / kPeriod) + 1;
}

double in_elastic(double t) { return 1 - out_elastic(1 - t); }

}  // namespace

double ease_value(Ease ease, double t) {
  // Some formulas miss their ends: in_expo would give 2^-10 at 0, and out_expo 1 - 2^-10 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::in_sine: return 1 - std::cos(t * kPi / 2);
    case Ease::out_sine: return std::sin(t * kPi / 2);
    case Ease::in_out_sine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::in_quad: return t * t;
    case Ease::out_quad: return t * (2 - t);
    case Ease::in_out_quad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::in_cubic: return t * t * t;
    case Ease::out_cubic: return 1 - std::pow(1 - t, 3);
    case Ease::in_out_cubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::in_quart: return std::pow(t, 4);
    case Ease::out_quart: return 1 - std::pow(1 - t, 4);
    case Ease::in_out_quart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::in_quint: return std::pow(t, 5);
    case Ease::out_quint: return 1 - std::pow(1 - t, 5);
    case Ease::in_out_quint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::in_expo: return std::pow(2.0, 10 * t - 10);
    case Ease::out_expo: return 1 - std::pow(2.0, -10 * t);
    case Ease::in_out_expo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::in_circ: return 1 - std::sqrt(1 - t * t);
    case Ease::out_circ: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::in_out_circ:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    // Dips below 0 first: t = 0.2 gives about -0.046. Values that must stay in range need a clamp
    // by the caller.
    case Ease::in_back: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::out_back: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::in_out_back: {
      // Each half is drawn at half height; the larger factor keeps the overshoot near 10 percent,
      // as in the single curves.
      const double c = kBack * 1.525;
      return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                     : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::in_elastic: return in_elastic(t);
    case Ease::out_elastic: return out_elastic(t);
    case Ease::in_out_elastic: return t < 0.5 ? in_elastic(2 * t) / 2 : (1 + out_elastic(2 * t - 1)) / 2;
    case Ease::in_bounce: return 1 - out_bounce(1 - t);
    case Ease::out_bounce: return out_bounce(t);
    case Ease::in_out_bounce: return t < 0.5 ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is not a listed Ease, which then runs linearly.
  return t;
}

}  // namespace engine
