#pragma once
#include <vector>

#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// The cast skills a mob kind's template lists, put on its object with their values.
class MobSkills {
 public:
  // The child that shows an immortal mob's shield.
  static constexpr const char* kImmortalShield = "ImmortalShield";

  // An unknown skill name is logged and left out.
  static void AddTo(engine::GameObject& mob, const std::vector<mobs::MobSkillValues>& skills);
};

}  // namespace mobskills
