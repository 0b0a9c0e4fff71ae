#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace mobskills {

// A contact mob's authored touch: damage to each hero within radius, at most once per cd seconds
// per hero (times the mob's cooldown coefficient), with a sound and the attack clip when set.
struct MeeleAttackValues {
  bool playAnimation = false;
  float cd = 1;
  int damage = 60;
  float radius = 2;
  std::string soundName;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("playAnimation", &MeeleAttackValues::playAnimation),
        engine::Opt("cd", &MeeleAttackValues::cd),
        engine::Opt("damage", &MeeleAttackValues::damage),
        engine::Opt("radius", &MeeleAttackValues::radius),
        engine::Opt("soundName", &MeeleAttackValues::soundName),
    };
  }
  // Fails the file on a negative or non-finite cooldown, reach or damage.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobskills
