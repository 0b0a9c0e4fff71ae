#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace skills {
class SkillDescription;
}

namespace items {

// The levels of the own hero's skills in this run, raised by book items: every level above the
// first adds levelDmgCoef to the skill's damage. Held in memory on the hero's own client only.
class SkillLevel final : public engine::Component {
 public:
  // Takes the hero traits' values over the defaults.
  void Awake() override;

  int GetLevel(const skills::SkillDescription* skill) const;
  bool IsMaxLevel(const skills::SkillDescription* skill) const { return GetLevel(skill) >= maxLevel_; }
  float GetDamageCoef(const skills::SkillDescription* skill) const;
  // No upper bound: callers ask IsMaxLevel first. Hints "Skill is improved" to the player.
  void IncreaseLevel(const skills::SkillDescription* skill);

  int maxLevel() const { return maxLevel_; }
  float levelDmgCoef() const { return levelDmgCoef_; }
  void SetTrait(int maxLevel, float levelDmgCoef) {
    maxLevel_ = maxLevel;
    levelDmgCoef_ = levelDmgCoef;
  }

 private:
  int maxLevel_ = 4;
  float levelDmgCoef_ = 0.1f;
  std::vector<std::pair<const skills::SkillDescription*, int>> skillsLevels_;
};

}  // namespace items
