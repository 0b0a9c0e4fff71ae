/*
 * Translates the hero's name key anew at each call, keeping no translated copy.
 */
#include "src/heroes/HeroDefinition.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"

namespace core {

std::string HeroDefinition::GetHeroName() const { return engine::Localization::Translate(nameLocalizationKey); }

}  // namespace core
