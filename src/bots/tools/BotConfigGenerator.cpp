/*
 * Draws one item per slot from the catalogue, writes the hero, its levels, skins and items as one
 * JSON configuration, and logs the resulting stats. GenerateBotConfig collects each drawn item
 * twice: by name for the JSON, and by pointer for ShowStats. Skins come from the hero's roster
 * entry, with a chance set by their quality.
 */
#include "src/bots/tools/BotConfigGenerator.h"

#include <vector>

#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "src/bots/tools/BotStatsSummary.h"
#include "src/core/data/ItemsMap.h"
#include "src/player/roster/HeroesConfigs.h"

namespace bots {

namespace {

// Chances are written as strings, like the configuration's own chance.
const char* SkinChance(player::HeroSkinQuality quality) {
  switch (quality) {
    case player::HeroSkinQuality::rare: return "0.8";
    case player::HeroSkinQuality::epic: return "0.25";
    case player::HeroSkinQuality::legendary: return "0.1";
  }
  // A quality outside the three cases gets the same chance as rare.
  return "0.8";
}

// The mage's bots always wear its regular skin.
engine::Json Skins(const player::HeroesConfigs& heroes, const std::string& hero) {
  engine::Json skins = engine::Json::array();
  // Returns before the roster lookup, so the mage gets this one skin whatever the roster lists.
  if (hero == "tkMage") {
    skins.push_back({{"name", "tkMageRegularSkin"}, {"chance", "1"}});
    return skins;
  }
  const player::HeroConfig* config = heroes.GetHeroConfig(hero);
  if (!config) {
    engine::Log::Error("BotConfigGenerator: no hero named " + hero + ", so no skins");
    // An unknown hero leaves an empty array, and the configuration is still written.
    return skins;
  }
  for (const player::HeroSkinConfig& skin : config->skins) {
    skins.push_back({{"name", skin.skinName}, {"chance", SkinChance(skin.skinQuality)}});
  }
  return skins;
}

}  // namespace

void BotConfigGenerator::GenerateBotConfig(engine::Rng& rng, const player::HeroesConfigs& heroes,
                                           const core::ItemsMap& items) {
  engine::Json itemsList = engine::Json::array();
  std::vector<BotItemLevel> drawn;
  for (BotToolSlot slot : kBotToolSlots) {
    std::vector<const core::Item*> candidates;
    for (const core::Item& item : items.GetAllItems()) {
      // Both the slot's item type and the quality asked for must match.
      if (item.itemType == SlotItemType(slot) && item.itemQuality == qualities[SlotIndex(slot)]) candidates.push_back(&item);
    }
    // Skipping here also keeps Range from being called with an empty interval, and no random
    // number is used for the slot.
    if (candidates.empty()) continue;
    // The upper bound is exclusive: three candidates give index 0, 1 or 2, each item being listed
    // once.
    const core::Item* item = candidates[static_cast<std::size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    const int level = levels[SlotIndex(slot)];
    itemsList.push_back({{"name", item->name}, {"level", level}});
    drawn.push_back({item, level});
  }
  engine::Json config = engine::Json::object();
  config["hero"] = hero;
  config["chance"] = engine::ToString(configChance);
  // The field is called heroLevel here but heroPower in the text.
  config["heroPower"] = heroLevel;
  config["perk1Level"] = perk1Level;
  config["perk2Level"] = perk2Level;
  config["skins"] = Skins(heroes, hero);
  config["items"] = std::move(itemsList);
  itemsJson = config.dump(2);
  // Uses the same levels as the JSON, so the logged stats describe the configuration just written.
  ShowStats(heroes, hero, heroLevel, drawn);
}

}  // namespace bots
