#include "src/core/data/CastProjectileSkillDescription.h"

#include "engine/DataAssets.h"
#include "src/core/data/GameEffects.h"

namespace skills {

std::int32_t CastProjectileSkillDescription::GetAngleStep() const {
  if (multicastProjectileCount < 2) return 0;
  return multicastAngle / (multicastProjectileCount - 1);
}

float CastProjectileSkillDescription::GetAngleStep(std::int32_t count, float angle) {
  if (count < 2) return 0;
  return angle / static_cast<float>(count - 1);
}

const effects::GameEffect* CastProjectileSkillDescription::ReadEffect(const engine::DataReader& value) {
  const effects::GameEffect* effect = effects::GameEffects::Get().Find(value.As<std::string>());
  if (!effect) value.Fail("no effect has this name");
  return effect;
}

void CastProjectileSkillDescription::ReadProjectileFields(const engine::DataReader& reader) {
  Fields().Read(reader, *this);
  if (multicastProjectileCount < 1) reader.Fail("multicastProjectileCount", "a volley fires at least one projectile");
  if (projectileHitDamage < 0) reader.Fail("projectileHitDamage", "damage is not negative");
}

}  // namespace skills
