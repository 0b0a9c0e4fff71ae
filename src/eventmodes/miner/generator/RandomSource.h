#pragma once
#include <cstdint>

#include "engine/Rng.h"

namespace eventmodes::miner::generator {

// The board generator's one draw, behind an interface so that tests fix the layouts.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, count); count is at least 1.
  virtual int Next(int count) = 0;
};

// The game's source: the engine generator, seeded once from the device so layouts differ per run.
class RngRandomSource final : public RandomSource {
 public:
  RngRandomSource();
  explicit RngRandomSource(std::uint32_t seed) : rng_(seed) {}
  int Next(int count) override { return rng_.Range(0, count); }

 private:
  engine::Rng rng_;
};

}  // namespace eventmodes::miner::generator
