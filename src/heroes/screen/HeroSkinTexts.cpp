/*
 * Builds the localised text of what a skin brings: a heading, then one dash-led line per feature
 * of its quality.
 */
#include "src/heroes/screen/HeroSkinTexts.h"

#include "engine/loc/Localization.h"

namespace heroes {

std::string HeroSkinTexts::Includes(player::HeroSkinQuality quality) {
  using engine::Localization;
  std::string text = Localization::Translate("tkSkinIncludes");
  switch (quality) {
    case player::HeroSkinQuality::rare:
      return text + "\n" + "-" + Localization::Translate("tkUniqueHeroColor");
    case player::HeroSkinQuality::epic:
      return text + "\n" + "-" + Localization::Translate("tkUniqueHeroSkin");
    // Legendary repeats the epic line and adds the effects, giving three lines in all.
    case player::HeroSkinQuality::legendary:
      return text + "\n" + "-" + Localization::Translate("tkUniqueHeroSkin") + "\n" + "-" +
             Localization::Translate("tkUniqueHeroEffects");
  }
  // A value outside the three qualities gets the heading alone.
  return text;
}

}  // namespace heroes
