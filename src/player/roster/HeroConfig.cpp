/*
 * Answers questions about one hero's skins, quality and texts, and checks the hero when its data
 * file is read. Skins have two keys: the name, unique within a hero, and the model, which several
 * skins may share. Lookups by name are therefore exact, while lookups by model give the first skin
 * that matches.
 */
#include "src/player/roster/HeroConfig.h"

#include <algorithm>
#include <set>

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroesConfigs.h"

namespace player {

std::vector<std::string> HeroConfig::GetOpenSkins() const {
  std::vector<std::string> open;
  for (const HeroSkinConfig& skin : skins) {
    if (skin.isOpen && std::find(open.begin(), open.end(), skin.skin) == open.end()) open.push_back(skin.skin);
  }
  return open;
}

// The pointer refers into skins and is valid as long as that vector is not changed.
const HeroSkinConfig* HeroConfig::GetSkinConfig(std::string_view skinName) const {
  for (const HeroSkinConfig& skin : skins) {
    if (skin.skinName == skinName) return &skin;
  }
  return nullptr;
}

std::string HeroConfig::GetSkin(std::string_view skinName) const {
  const HeroSkinConfig* skin = GetSkinConfig(skinName);
  return skin ? skin->skin : std::string();
}

// If skins A and B share a model, the answer for it is A, so going from name B to its model and
// back gives A.
std::string HeroConfig::GetSkinName(std::string_view model) const {
  // front() needs at least one skin; AfterRead rejects a hero without an open one, which covers an
  // empty list.
  if (model.empty()) return skins.front().skinName;
  for (const HeroSkinConfig& skin : skins) {
    if (skin.skin == model) return skin.skinName;
  }
  return {};
}

engine::Color HeroConfig::GetQualityColor(const HeroesConfigs& configs) const {
  switch (quality) {
    case HeroQuality::rare: return configs.rareColor;
    case HeroQuality::epic: return configs.epicColor;
    default: return configs.legendaryColor;
  }
}

std::string HeroConfig::GetQualityName() const {
  switch (quality) {
    case HeroQuality::rare: return engine::Localization::Translate("tkRare");
    case HeroQuality::epic: return engine::Localization::Translate("tkEpic");
    default: return engine::Localization::Translate("tkLegendary");
  }
}

std::string HeroConfig::GetHeroLocalizedName() const { return engine::Localization::Translate(heroName); }

// Heroes and skins number their qualities alike.
HeroQuality HeroConfig::ReadQuality(const engine::DataReader& reader) {
  // The range check is the skin reader's, so a new quality needs the same number in both enums.
  return static_cast<HeroQuality>(HeroSkinConfig::ReadQuality(reader));
}

// The perk belongs to HeroStartPerksMap; the configuration keeps a bare pointer to it.
const perks::HeroStartPerk* HeroConfig::ReadPerk(const engine::DataReader& reader) {
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(reader.As<std::string>());
  if (!perk) reader.Fail("no hero start perk has this name");
  return perk;
}

void HeroConfig::AfterRead(const engine::DataReader& reader) const {
  if (GetOpenSkins().empty()) reader.Fail("skins", "needs a skin open to every owner");
  std::set<std::string> names;
  for (const HeroSkinConfig& skin : skins) {
    // Names must be unique because GetSkinConfig stops at the first match and would never reach
    // the second skin.
    if (!names.insert(skin.skinName).second) reader.Fail("skins", "two skins are named " + skin.skinName);
  }
}

}  // namespace player
