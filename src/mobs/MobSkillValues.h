#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace mobs {

// One skill component a mob kind carries and its authored values; skill names the component
// ("SinProjectiles", "SinMultiProjectiles", "SpiralProjectiles", "MultiBombs",
// "ParabolicProjectiles").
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
  // Thrown bombs: their template, the half side of the square around the caster they land in and
  // the mesh area they land on; landings closer than 2 × radius are pushed apart by
  // radius × radiusPercent, correctingTries times; maxTries failed draws a cast may spend.
  std::string prefab;
  float maxDistance = 8;
  std::string navMeshAreaName;
  float radius = 1;
  float radiusPercent = 0.5f;
  int correctingTries = 20;
  int maxTries = 10;
  // Lobbed bombs around a target (the landings within radius of it): no cast at a target beyond
  // distance; each bomb blasts explodeRadius around and, with a voidZone template, leaves that zone.
  float distance = 15;
  float explodeRadius = 3;
  std::string voidZone;
  int voidZoneDamage = 50;
  float voidZoneDamageTick = 0.5f;
  float voidZoneDuration = 0.5f;
  float voidZoneradius = 3;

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
        engine::Opt("prefab", &MobSkillValues::prefab),
        engine::Opt("maxDistance", &MobSkillValues::maxDistance),
        engine::Opt("navMeshAreaName", &MobSkillValues::navMeshAreaName),
        engine::Opt("radius", &MobSkillValues::radius),
        engine::Opt("radiusPercent", &MobSkillValues::radiusPercent),
        engine::Opt("correctingTries", &MobSkillValues::correctingTries),
        engine::Opt("maxTries", &MobSkillValues::maxTries),
        engine::Opt("distance", &MobSkillValues::distance),
        engine::Opt("explodeRadius", &MobSkillValues::explodeRadius),
        engine::Opt("voidZone", &MobSkillValues::voidZone),
        engine::Opt("voidZoneDamage", &MobSkillValues::voidZoneDamage),
        engine::Opt("voidZoneDamageTick", &MobSkillValues::voidZoneDamageTick),
        engine::Opt("voidZoneDuration", &MobSkillValues::voidZoneDuration),
        engine::Opt("voidZoneradius", &MobSkillValues::voidZoneradius),
    };
  }
};

}  // namespace mobs
