#pragma once
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// The boss-side parts of the golem's skills and of telegraphed melee, put on a mob's template:
// "ChargeAlertZone" (a strip maxDistance long and 2 × radius wide ahead of it, shown for a time),
// "AlertZoneCharge" (a disc of radius shown until hidden), "MechanogolemHands" (its two hands,
// which fly as the templates in projectiles, right first) and "Spheres" (the point its spheres
// circle, castPoint high).
struct MechanogolemParts {
  // Whether the skill is one of these; then it is added.
  static bool AddTo(engine::GameObject& mob, const mobs::MobSkillValues& values);
};

}  // namespace mobskills
