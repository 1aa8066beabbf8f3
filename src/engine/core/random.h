#pragma once
// The one random source of a world. Seedable so tests and the headless driver are repeatable.
#include <cstdint>
#include <cmath>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }

  // Uniform integer in [lo, hi] (both ends included). Returns lo when hi < lo.
  int range_inclusive(int lo, int hi);
  // Uniform integer in [lo, hi) (upper end excluded). Returns lo when hi <= lo.
  int range(int lo, int hi_exclusive);
  // Uniform real in [lo, hi].
  double real(double lo, double hi);
  // Uniform real in [0, 1].
  double value() { return real(0.0, 1.0); }

  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
