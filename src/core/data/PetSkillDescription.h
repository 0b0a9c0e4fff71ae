#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace core {

// A pet skill's numbers, authored on the pet's template: reach, cooldown and the blow's damage;
// a charge adds its speed, longest run and trail effect.
struct PetSkillDescription {
  std::string kind;  // the skill's class: "PetMeeleAttackSkill" or "PetChargeSkill"
  float range = 2.0f;
  float cdTime = 1.0f;  // seconds
  int damage = 0;
  float speed = 10.0f;       // charge only, units per second
  float maxDistance = 15.0f;  // charge only
  std::string chargeFx;       // charge only, pooled template

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("kind", &PetSkillDescription::kind),
        engine::Opt("range", &PetSkillDescription::range),
        engine::Opt("cdTime", &PetSkillDescription::cdTime),
        engine::Opt("damage", &PetSkillDescription::damage),
        engine::Opt("speed", &PetSkillDescription::speed),
        engine::Opt("maxDistance", &PetSkillDescription::maxDistance),
        engine::Opt("chargeFx", &PetSkillDescription::chargeFx),
    };
  }
};

}  // namespace core
