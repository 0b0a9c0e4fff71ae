#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FieldTable.h"
#include "src/core/data/SpellSlot.h"

namespace engine {
class DataReader;
}

namespace skills {

// A slot kind by its number, 0 to 5.
SpellSlot ReadSpellSlot(const engine::DataReader& value);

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
  // Whether the key is one of those fields (or the entry's "kind"); a class's own fields are in its Fields().
  static bool IsCommonField(std::string_view key);

  static constexpr auto CommonFields() {
    return engine::FieldTable{
        engine::Req("name", &SkillDescription::name),
        engine::Opt("spellSlot", &SkillDescription::spellSlot, ReadSpellSlot),
        engine::Opt("cd", &SkillDescription::cd),
        engine::Opt("castTime", &SkillDescription::castTime),
        engine::Opt("secondResCost", &SkillDescription::secondResCost),
        engine::Opt("resourceCost", &SkillDescription::resourceCost),
        engine::Opt("castDuration", &SkillDescription::castDuration),
        engine::Opt("isNeedAutoAnimation", &SkillDescription::isNeedAutoAnimation),
        engine::Opt("icon", &SkillDescription::icon),
        engine::Opt("explodeAreaRadius", &SkillDescription::explodeAreaRadius),
        engine::Opt("explodeAreaForce", &SkillDescription::explodeAreaForce),
        engine::Opt("explodeAreaPeaceRadius", &SkillDescription::explodeAreaPeaceRadius),
        engine::Opt("explodeAreaPeaceForce", &SkillDescription::explodeAreaPeaceForce),
    };
  }
};

}  // namespace skills
