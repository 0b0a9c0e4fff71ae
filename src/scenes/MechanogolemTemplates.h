#pragma once
#include "src/mobs/MobSkillValues.h"

namespace scenes {

// The networked objects of the golem's skills, under the names its template lists: for
// "MechanogolemHands" the launched right and left hands (projectiles, in that order), which strike
// for damage and, lodged, fire fans of count shots of projectilePrefab (empty: the boss's own)
// spreadAngle apart, startCastDelay after landing and castDelay apart; for "Spheres" the sphere
// (prefab). Other skills are not its concern.
void RegisterMechanogolemObjects(const mobs::MobSkillValues& skill);

}  // namespace scenes
