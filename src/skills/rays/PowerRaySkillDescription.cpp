/*
 * Works out the extra damage of a ray from skill power, giving 0 while there is no manager or no
 * params.
 */
#include "engine/Singleton.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace skills {

// The local player's hero's power, whoever casts the ray.
std::int32_t PowerRaySkillDescription::GetAddDamage() const {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const player::PlayerParams* params =
      director ? player::PlayerParams::GetPlayerParams(director->GetCurrentPlayer()) : nullptr;
  if (!params) return 0;
  // The cast drops the fraction: a coefficient of 0.5 and a power of 25 give 12.5, so 12.
  return static_cast<std::int32_t>(damageCoef * params->skillPower.GetValue());
}

}  // namespace skills
