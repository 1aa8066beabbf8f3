/*
 * Ranges holding at most one value return lo without advancing the shared generator.
 */
#include "engine/core/random.h"

namespace engine {

int Random::range_inclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

int Random::range(int lo, int hi_exclusive) {
  if (hi_exclusive <= lo + 1) return lo;
  return std::uniform_int_distribution<int>(lo, hi_exclusive - 1)(gen_);
}

double Random::real(double lo, double hi) {
  if (hi <= lo) return lo;
  // The distribution excludes its upper end, so one step past hi makes hi itself reachable.
  return std::uniform_real_distribution<double>(lo, std::nextafter(hi, hi + 1.0))(gen_);
}

}  // namespace engine
