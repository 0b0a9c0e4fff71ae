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
  // In the hero's book: learned, or given at start.
  bool isActive = false;
  bool canLearn = false;
  // In the book from the start and never forgotten.
  bool isStartSkill = false;
  // The hero definition's name that alone may learn it; empty for every hero.
  std::string spellOwner;
  std::string nameLocalizationKey;
  // The term of the spell's tooltip text; empty for a spell with none.
  std::string descriptionLocalizationKey;

  std::string GetSpellName() const;
};

}  // namespace skills
