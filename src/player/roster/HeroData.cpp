/*
 * Keeps track of the skins a player holds for one hero and of its perk levels. Callers pass skin
 * names, but openSkins holds models, so the methods go through config to translate, and config
 * must be set before they are used. Holding one skin thus counts as holding every skin of the hero
 * that shares its model.
 */
#include "src/player/roster/HeroData.h"

#include <algorithm>

#include "src/perks/HeroStartPerk.h"
#include "src/progression/BattlePassData.h"

namespace player {

namespace {
bool Holds(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void HeroData::AddNewSkin(std::string_view skinName) {
  if (skinName.empty()) return;
  const HeroSkinConfig* skin = config->GetSkinConfig(skinName);
  if (!skin || Holds(openSkins, skin->skin)) return;
  openSkins.push_back(skin->skin);
}

bool HeroData::HasOpenSkinWithName(std::string_view skinName) const {
  const HeroSkinConfig* skin = config->GetSkinConfig(skinName);
  return skin && Holds(openSkins, skin->skin);
}

// Exceptions are compared by name but held skins by model. The season pass is asked last, for
// skins that passed the other tests.
std::vector<std::string> HeroData::GetCloseSkinsNames(HeroSkinQuality skinQuality,
                                                      const std::vector<std::string>& exceptions) const {
  std::vector<std::string> names;
  for (const HeroSkinConfig& skin : config->skins) {
    if (skin.isOpen || skin.skinQuality != skinQuality || Holds(openSkins, skin.skin) || Holds(exceptions, skin.skinName) ||
        Holds(names, skin.skinName) || progression::BattlePassData::IsSkinInBattlePass(skin.skinName)) {
      continue;
    }
    names.push_back(skin.skinName);
  }
  return names;
}

int HeroData::GetPerkLevel(const perks::HeroStartPerk& perk) const { return GetPerkLevel(GetPerkNumber(perk)); }

// Compares the name terms and not the pointers, so another perk object with the same term also
// counts as perk 1. A missing heroPerk1 gives 2.
int HeroData::GetPerkNumber(const perks::HeroStartPerk& perk) const {
  return config->heroPerk1 && perk.perkNameLocalizationKey == config->heroPerk1->perkNameLocalizationKey ? 1 : 2;
}

}  // namespace player
