#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// A small generator that gives the same sequence on every client, compiler and platform, so that
// clients drawing from equal seeds agree. It is Marsaglia's xorshift128 over four uint32 words:
//
//   seeding:  s0 = seed
//             s1 = 1812433253 * (s0 ^ (s0 >> 30)) + 1
//             s2 = 1812433253 * (s1 ^ (s1 >> 30)) + 2
//             s3 = 1812433253 * (s2 ^ (s2 >> 30)) + 3      (all arithmetic mod 2^32)
//   step:     t = s0 ^ (s0 << 11);  s0 = s1;  s1 = s2;  s2 = s3;
//             s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);          the result is the new s3
//
// Every other draw is derived from NextUInt() as its comment says; none uses the standard
// library's distributions, whose output differs between implementations.
class Rng {
 public:
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const State&) const = default;
  };

  explicit Rng(std::uint32_t seed = 0);

  std::uint32_t NextUInt();
  // min + NextUInt() % (max - min), in [min, max); min when max == min. When max < min the range
  // runs downwards: min - NextUInt() % (min - max), in (max, min].
  int Range(int minInclusive, int maxExclusive);
  // min + (max - min) * value(): both ends can come out.
  float Range(float minInclusive, float maxInclusive);
  // (NextUInt() & 0x7FFFFF) / 8388607: [0, 1] with both ends included.
  float value();
  // The 24 high bits times 2^-24: [0, 1).
  float NextFloat();
  // 27 high bits of one draw and 26 of the next as a 53-bit fraction: [0, 1).
  double NextDouble();
  // Rejection sampling: x, y (and z) from 2 * value() - 1 in that order, redrawn until the point
  // lies inside (or on) the unit circle or sphere.
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  // insideUnitSphere() redrawn while its length is below 1e-4, then normalised.
  Vector3 onUnitSphere();

  State state() const { return state_; }
  // The all-zero state would only ever yield zeros; it is taken as the state of seed 0 instead.
  void set_state(const State& state);

 private:
  float Signed();
  State state_;
};

}  // namespace engine
