#pragma once
#include <any>
#include <string>

#include "src/skills/core/SkillAmplifiers.h"

namespace skills {

// One amplifier kind on one description: how often it was added and the data its writer gave.
struct Amplifier {
  SkillAmplifiers SkillAmlifierType = SkillAmplifiers::homingProjectile;
  std::string Sprite;
  std::string AmplifierName;
  std::any Data;
  int count = 1;
};

}  // namespace skills
