/*
 * Looks the spell's name up through Localization anew at each call.
 */
#include "src/skills/core/UISpellInfo.h"

#include "engine/loc/Localization.h"

namespace skills {

std::string UISpellInfo::GetSpellName() const { return engine::Localization::Translate(nameLocalizationKey); }

}  // namespace skills
