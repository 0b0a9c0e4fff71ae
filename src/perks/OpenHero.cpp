/*
 * Resolves the authored hero name in the heroes map and opens that definition; an unknown name is
 * logged and changes nothing.
 */
#include "src/perks/OpenHero.h"

#include "engine/Log.h"
#include "src/heroes/HeroDefinition.h"
#include "src/heroes/HeroesMap.h"

namespace perks {

void OpenHero::TalantApply() const {
  const core::HeroDefinition* definition = core::HeroesMap::Get().Find(hero);
  if (!definition) {
    engine::Log::Error("OpenHero " + name + ": no hero " + hero + " in the catalogue; nothing opens");
    return;
  }
  core::HeroesMap::OpenHero(*definition);
}

}  // namespace perks
