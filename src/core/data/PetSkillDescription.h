#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace core {

// A pet skill's numbers, authored on the pet's template: reach, cooldown and the blow's damage;
// a charge adds its speed, longest run and trail effect; the effect skills name their game effects.
struct PetSkillDescription {
  std::string kind;  // the skill's class, e.g. "PetMeeleAttackSkill"
  float range = 2.0f;
  float cdTime = 1.0f;  // seconds
  int damage = 0;
  float speed = 10.0f;       // charge only, units per second
  float maxDistance = 15.0f;  // charge only
  std::string chargeFx;       // charge only, pooled template
  std::string sound;                 // apply-effect: played at the pet
  std::vector<std::string> effects;  // apply-effect: game effects put on the pet
  std::string effect;                // heal-after-battle: the game effect put on the pet
  std::string invisFx;               // invisible: pooled template at the pet on each switch
  engine::Color invisMaterial{0.6f, 0.6f, 1.0f, 0.35f};  // invisible: the owner's see-through look

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("kind", &PetSkillDescription::kind),
        engine::Opt("range", &PetSkillDescription::range),
        engine::Opt("cdTime", &PetSkillDescription::cdTime),
        engine::Opt("damage", &PetSkillDescription::damage),
        engine::Opt("speed", &PetSkillDescription::speed),
        engine::Opt("maxDistance", &PetSkillDescription::maxDistance),
        engine::Opt("chargeFx", &PetSkillDescription::chargeFx),
        engine::Opt("sound", &PetSkillDescription::sound),
        engine::Opt("effects", &PetSkillDescription::effects),
        engine::Opt("effect", &PetSkillDescription::effect),
        engine::Opt("invisFx", &PetSkillDescription::invisFx),
        engine::Opt("invisMaterial", &PetSkillDescription::invisMaterial, ReadColor32),
    };
  }
};

}  // namespace core
