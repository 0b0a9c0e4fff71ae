#pragma once
#include <cstdint>
#include <string>

#include "src/core/data/SpellSlot.h"

namespace skills {

class SkillDescription;

// One spell record of the spell database; a hero's book holds its own copies, so a learned flag
// belongs to one hero.
struct UISpellInfo {
  std::int32_t ID = 0;
  const SkillDescription* skillDescription = nullptr;
  SpellSlot spellType = SpellSlot::main;
  bool isActive = false;
  bool canLearn = false;
  bool isStartSkill = false;
};

}  // namespace skills
