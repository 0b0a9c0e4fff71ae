/*
 * Derives integers, floats and points from a single stream of 32-bit draws. The other draws all go
 * through NextUInt, which shifts the four state words, so an extra or missing call changes what
 * follows. An integer Range uses one draw or none, NextDouble uses two, and the point functions
 * use as many as their retries need.
 */
#include "engine/Rng.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t NextSeedWord(std::uint32_t previous, std::uint32_t index) {
  return 1812433253u * (previous ^ (previous >> 30)) + index;
}

}  // namespace

Rng::Rng(std::uint32_t seed) {
  state_.s0 = seed;
  state_.s1 = NextSeedWord(state_.s0, 1);
  state_.s2 = NextSeedWord(state_.s1, 2);
  state_.s3 = NextSeedWord(state_.s2, 3);
}

std::uint32_t Rng::NextUInt() {
  const std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

int Rng::Range(int minInclusive, int maxExclusive) {
  const std::int64_t min = minInclusive;
  const std::int64_t max = maxExclusive;
  // Equal ends return before any draw, which leaves the sequence untouched and keeps the modulo
  // below from dividing by zero.
  if (max == min) return minInclusive;
  // The span is taken in 64 bits because it can exceed an int. Range(-5, 5) with a draw of 23
  // gives -5 + 23 % 10 = -2.
  if (max > min) return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(max - min)));
  // Range(5, 2) with a draw of 7 gives 5 - 7 % 3 = 4.
  return static_cast<int>(min - static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(min - max)));
}

float Rng::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

float Rng::value() {
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Rng::NextFloat() {
  // 24 bits fit a float exactly, so the largest result is 16777215/16777216 and cannot round up to
  // 1.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

double Rng::NextDouble() {
  const std::uint64_t high = NextUInt() >> 5;
  const std::uint64_t low = NextUInt() >> 6;
  return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

float Rng::Signed() {
  return 2.0f * value() - 1.0f;
}

Vector2 Rng::insideUnitCircle() {
  for (;;) {
    const float x = Signed();
    const float y = Signed();
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vector3 Rng::insideUnitSphere() {
  for (;;) {
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector3 Rng::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Very short vectors are redrawn so that the division never meets a length of zero or close to
    // it.
    if (length >= 1e-4f) return p / length;
  }
}

void Rng::set_state(const State& state) {
  state_ = state == State{} ? Rng(0).state_ : state;
}

}  // namespace engine
