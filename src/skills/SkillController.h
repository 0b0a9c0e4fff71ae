#pragma once
#include "engine/Component.h"

namespace skills {

// A hero's skill owner as the run flow sees it: the gate on casting that interaction points clear
// while the hero holds them and teleports set again at their end.
class SkillController final : public engine::Component {
 public:
  bool canUseSkills = true;
};

}  // namespace skills
