#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace mobs {

// One skill component a mob kind carries and its authored values; skill names the component
// ("SinProjectiles", "SinMultiProjectiles", "SpiralProjectiles").
struct MobSkillValues {
  std::string skill;
  int count = 5;
  int damage = 10;
  float amplitude = 2;
  float frequency = 5;
  float delay = 0.25f;
  float lifetimeOffset = 0;
  // Directions of a multi stream.
  int castPointsCount = 1;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("skill", &MobSkillValues::skill),
        engine::Opt("count", &MobSkillValues::count),
        engine::Opt("damage", &MobSkillValues::damage),
        engine::Opt("amplitude", &MobSkillValues::amplitude),
        engine::Opt("frequency", &MobSkillValues::frequency),
        engine::Opt("delay", &MobSkillValues::delay),
        engine::Opt("lifetimeOffset", &MobSkillValues::lifetimeOffset),
        engine::Opt("castPointsCount", &MobSkillValues::castPointsCount),
    };
  }
};

}  // namespace mobs
