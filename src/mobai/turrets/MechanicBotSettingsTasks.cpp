/*
 * Copies values from the shared settings into bound tree variables once, on waking, so other tasks
 * can read them as ordinary variables. A tree that is already awake does not pick up later changes
 * to the settings.
 */
#include "src/mobai/turrets/MechanicBotSettingsTasks.h"

#include "engine/bt/TaskReader.h"
#include "src/core/data/MechanicBotSettings.h"

namespace mobai {

void SetMechanicBotSettings::Load(engine::bt::TaskReader& reader) { reader.Field("turretBuildingTime", turretBuildingTime_); }

void SetMechanicBotSettings::OnAwake() { turretBuildingTime_.SetValue(core::MechanicBotSettings::Get().turretBuildingTime); }

void SetTurretSettings::Load(engine::bt::TaskReader& reader) {
  reader.Field("turretAttackDmg", turretAttackDmg_);
  reader.Field("turretAttackCd", turretAttackCd_);
}

void SetTurretSettings::OnAwake() {
  const core::MechanicBotSettings& settings = core::MechanicBotSettings::Get();
  turretAttackDmg_.SetValue(settings.turretDamage);
  turretAttackCd_.SetValue(settings.turretAttackCd);
}

}  // namespace mobai
