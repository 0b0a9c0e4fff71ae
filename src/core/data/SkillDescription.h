#pragma once
#include <string>

#include "src/core/data/SpellSlot.h"

namespace engine {
class DataReader;
}

namespace skills {

// The data asset of a skill, known by its asset name. Shared and read-only: one description may
// configure skills on many heroes at once.
class SkillDescription {
 public:
  virtual ~SkillDescription() = default;

  // The registered name of the skill component this description makes; the base names no class.
  virtual std::string GetSkillScriptName() const { return "GetSkillScriptName must be override"; }

  std::string name;
  SpellSlot spellSlot = SpellSlot::main;
  // The single-precision 0.7 widened, as authored data holds it.
  double cd = static_cast<double>(0.7f);
  float castTime = 0.19f;
  std::int32_t secondResCost = 20;
  std::int32_t resourceCost = 0;
  float castDuration = 0;
  bool isNeedAutoAnimation = true;
  std::string icon;
  // What an area skill's burst hands to the level's destruction: props within explodeAreaRadius
  // break, loose pieces within explodeAreaPeaceRadius are pushed. A radius of 0 breaks nothing.
  float explodeAreaRadius = 0;
  float explodeAreaForce = 0;
  float explodeAreaPeaceRadius = 0;
  float explodeAreaPeaceForce = 0;

  // Fills the fields shared by every skill description.
  void ReadFields(const engine::DataReader& reader);
};

}  // namespace skills
