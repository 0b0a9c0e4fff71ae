/*
 * Works out the spacing of a projectile fan and reads the fields of a projectile skill. The
 * integer GetAngleStep uses the authored angle and count, while the static one takes values from
 * the caller and keeps fractions.
 */
#include "src/core/data/CastProjectileSkillDescription.h"

#include "engine/DataAssets.h"
#include "src/core/data/GameEffects.h"

namespace skills {

std::int32_t CastProjectileSkillDescription::GetAngleStep() const {
  // One shot has no neighbour, and the division below would be by zero.
  if (multicastProjectileCount < 2) return 0;
  // N shots have N - 1 gaps. The division truncates: an angle of 50 over 4 shots gives 50 / 3 =
  // 16, where the float version gives about 16.67.
  return multicastAngle / (multicastProjectileCount - 1);
}

float CastProjectileSkillDescription::GetAngleStep(std::int32_t count, float angle) {
  if (count < 2) return 0;
  return angle / static_cast<float>(count - 1);
}

// Each default is the member's present value, so an absent field changes nothing.
void CastProjectileSkillDescription::ReadProjectileFields(const engine::DataReader& reader) {
  projectile = reader.Optional<std::string>("projectile", projectile);
  castEffect = reader.Optional<std::string>("castEffect", castEffect);
  projectileHitDamage = reader.Optional<std::int32_t>("projectileHitDamage", projectileHitDamage);
  damageCoef = reader.Optional<float>("damageCoef", damageCoef);
  castTрreeProjectile = reader.Optional<bool>("castTрreeProjectile", castTрreeProjectile);
  multicastAngle = reader.Optional<std::int32_t>("multicastAngle", multicastAngle);
  multicastProjectileCount = reader.Optional<std::int32_t>("multicastProjectileCount", multicastProjectileCount);
  critCoef = reader.Optional<float>("critCoef", critCoef);
  castSound = reader.Optional<std::string>("castSound", castSound);
  // Leaving the effect out is fine; naming an unknown one is an error.
  if (reader.Has("hitEffect")) {
    hitEffect = effects::GameEffects::Get().Find(reader.Required<std::string>("hitEffect"));
    if (!hitEffect) reader.Fail("hitEffect", "no effect has this name");
  }
  if (reader.Has("perkEffect")) {
    perkEffect = effects::GameEffects::Get().Find(reader.Required<std::string>("perkEffect"));
    if (!perkEffect) reader.Fail("perkEffect", "no effect has this name");
  }
  // Checked after reading, so the value kept from before is tested as well.
  if (multicastProjectileCount < 1) reader.Fail("multicastProjectileCount", "a volley fires at least one projectile");
  if (projectileHitDamage < 0) reader.Fail("projectileHitDamage", "damage is not negative");
}

}  // namespace skills
