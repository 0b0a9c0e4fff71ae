#pragma once
#include "engine/Component.h"

namespace skills {

// A hero's skill owner as the run flow sees it: the gate on casting that interaction points clear
// while the hero holds them and teleports set again at their end.
class SkillController final : public engine::Component {
 public:
  bool canUseSkills() const { return canUseSkills_; }
  void SetCanUseSkills(bool canUseSkills) { canUseSkills_ = canUseSkills; }

 private:
  bool canUseSkills_ = true;
};

}  // namespace skills
