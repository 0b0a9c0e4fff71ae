/*
 * Builds the bots' hero configurations, behaviours and names from JSON. Each Load function opens
 * its data file, converts it through a DataReader and turns an engine::DataError into a log line
 * and an empty result. For the configurations, control runs from ReadConfigs to ReadConfig for
 * each entry, which looks up a normal and a strong set of hero stats and then adds every item's
 * bonuses to both through AddParams. Nothing is kept between calls, so the returned containers are
 * the whole result.
 */
#include "src/bots/BotConfigsReader.h"

#include <algorithm>
#include <charconv>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/heroes/HeroesController.h"
#include "src/perks/ChangeBaseSkillPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace bots {

namespace {

// Keeps the requested power and perk levels even without a roster; only the four stats then stay
// 0. It runs twice for each configuration, so a missing roster is logged twice for each one.
BotHeroConfig HeroConfigAt(const player::HeroesConfigs* heroes, const std::string& heroName, int power, int perk1,
                           int perk2) {
  BotHeroConfig config;
  config.heroPower = power;
  config.perk1Level = perk1;
  config.perk2Level = perk2;
  if (heroes) {
    const player::HeroesConfigs::HeroStats stats = heroes->GetHeroStats(heroName, power);
    config.heroDamage = stats.damage;
    config.heroHealth = stats.health;
    config.heroDefence = stats.defence;
    config.heroCrit = stats.critChance;
  } else {
    engine::Log::Error("Bot configurations: no hero roster for the stats of " + heroName);
  }
  return config;
}

// The cast drops the fraction, so small levels gain little or nothing: 1 stays 1 (1.7), 3 becomes
// 5 (5.1) and 10 becomes 17.
int Strong(int value) { return static_cast<int>(static_cast<float>(value) * BotConfigsReader::kStrongCoef); }

BotConfig ReadConfig(const engine::DataReader& node, const player::HeroesConfigs* heroes) {
  BotConfig config;
  config.heroName = node.Required<std::string>("hero");
  config.chance = BotConfigsReader::ReadChance(node);
  const engine::DataReader skins = node.Child("skins");
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const engine::DataReader skin = skins.At(i);
    config.skins.emplace_back(skin.Required<std::string>("name"), BotConfigsReader::ReadChance(skin));
  }
  if (config.skins.empty()) node.Fail("skins", "a configuration needs a skin");
  const int power = node.Required<int>("heroPower");
  const int perk1 = node.Required<int>("perk1Level");
  const int perk2 = node.Required<int>("perk2Level");
  config.heroConfig = HeroConfigAt(heroes, config.heroName, power, perk1, perk2);
  // The strong hero is looked up at the raised power rather than having its stats multiplied:
  // power 10 takes the roster's stats for power 17.
  config.heroConfigStrong = HeroConfigAt(heroes, config.heroName, Strong(power), Strong(perk1), Strong(perk2));
  const engine::DataReader items = node.Child("items");
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::DataReader entry = items.At(i);
    const std::string name = entry.Required<std::string>("name");
    const core::Item* item = core::ItemsMap::Get().GetByName(name);
    // The lines below dereference item, so this relies on Fail not returning.
    if (!item) entry.Fail("name", "no item is called " + name);
    const int level = entry.Required<int>("level");
    BotConfigsReader::AddParams(config.heroConfig, *item, level);
    // The raised item level may pass the end of the item's lists; AddParams caps it for each of
    // the two configurations separately.
    BotConfigsReader::AddParams(config.heroConfigStrong, *item, Strong(level));
    // The hero name is not checked here. With several chests that carry a model, the last one in
    // the list wins.
    if (item->itemType == core::ItemType::chest && !item->heroModel.empty()) config.heroModel = item->heroModel;
  }
  return config;
}

}  // namespace

// from_chars ignores the locale and stops at the first character that does not fit, so the end
// check is what rejects trailing text: "0.5" is read, while "0,5" stops at the comma and fails.
// Empty and negative texts fail too.
float BotConfigsReader::ReadChance(const engine::DataReader& node) {
  const std::string text = node.Required<std::string>("chance");
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) node.Fail("chance", "expected a decimal number");
  return value;
}

// Adds onto whatever the configuration already holds, so several items accumulate and their order
// matters only for the perk and effect lists. Most bonuses are gated by their base field: an item
// with a per-level percentage but a healthPercent of 0 adds no percentage at all.
void BotConfigsReader::AddParams(BotHeroConfig& config, const core::Item& item, int level) {
  const std::size_t lists = std::max(item.healthPerLevel.size(), item.baseDamagePerLevel.size());
  // The longer list sets the cap: with lists of 5 and 8 entries, level 17 becomes 8. An item with
  // neither list keeps its level uncapped.
  if (lists > 0) level = std::min(level, static_cast<int>(lists));
  // Taken after the cap, so the percentage and perk bonuses below use the capped level as well.
  const float L = static_cast<float>(level);
  // A weapon's projectile reaches the bot as a perk that replaces the base skill, so it travels in
  // the same list as the item perks.
  if (item.itemType == core::ItemType::weapon && item.projectileSkill) {
    auto skill = std::make_shared<perks::ChangeBaseSkillPerk>();
    skill->skillDescriptions = {item.projectileSkill};
    config.perks.push_back(std::move(skill));
  }
  if (item.health != 0 || item.addHealth != 0 || !item.healthPerLevel.empty()) {
    config.baseHpAdd += static_cast<float>(item.GetHealthStatVal(level));
  }
  // A healthPercent of 0.1 with 0.02 per level gives 0.2 at level 5.
  if (item.healthPercent != 0) config.maxHpMult += item.healthPercent + item.addHealthPercent * L;
  if (item.baseDamage != 0) config.baseAttack += static_cast<float>(item.GetBaseDamageStatVal(level));
  if (item.damage != 0) config.skillPowerAdd += static_cast<float>(item.GetDamageStatVal(level));
  if (item.damagePercent != 0) config.skillPowerMult += item.GetDamagePercentStatValue(level);
  if (item.addCritDamage != 0) config.critDamageAdd += static_cast<float>(item.GetCritDamageStatVal(level));
  if (item.crit != 0) config.critChanceAdd += item.GetCritChanceValue(level);
  if (item.defence != 0) config.resistAdd += static_cast<float>(item.GetDefenceStatVal(level));
  if (item.attackSpeed != 0) config.castSpeedAdd += item.GetAttackSpeedStatVal(level);
  // The item's second perk is not a bot's.
  if (!item.perk.empty()) {
    if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(item.perk)) {
      // The perk is strengthened by the item's level before it is stored, so the normal and strong
      // configurations hold differently amplified perks.
      config.perks.push_back(perk->GetAmplifiedPerk(item.perkAddValue * L));
    } else {
      engine::Log::Error("Bot configurations: item " + item.name + " names an unknown perk " + item.perk);
    }
  }
  // Only the pointer is stored, so the effect must outlive the configuration.
  if (item.uniqueGameEffect.stats) config.gameEffects.push_back(item.uniqueGameEffect.stats);
}

std::map<int, std::vector<BotConfig>> BotConfigsReader::ReadConfigs(const engine::DataReader& reader,
                                                                    const player::HeroesConfigs* heroes) {
  std::map<int, std::vector<BotConfig>> configs;
  const engine::DataReader maps = reader.Child("mapsConfigs");
  for (std::size_t w = 0; w < maps.size(); ++w) {
    const engine::DataReader list = maps.At(w).Child("configs");
    // Indexing creates the entry even when the list is empty, so such a world has an empty vector
    // rather than a missing key.
    std::vector<BotConfig>& world = configs[static_cast<int>(w)];
    for (std::size_t i = 0; i < list.size(); ++i) world.push_back(ReadConfig(list.At(i), heroes));
  }
  return configs;
}

// List order is kept because it carries meaning: BotJinnsConfig::Next takes the first entry that
// fits.
std::vector<BotBehaviorConfig> BotConfigsReader::ReadBehaviors(const engine::DataReader& reader) {
  std::vector<BotBehaviorConfig> behaviors;
  for (std::size_t i = 0; i < reader.size(); ++i) {
    const engine::DataReader node = reader.At(i);
    BotBehaviorConfig behavior;
    const engine::DataReader bosses = node.Child("bosses");
    for (std::size_t b = 0; b < bosses.size(); ++b) {
      behavior.botBosses.push_back({bosses.At(b).Required<int>("number"), bosses.At(b).Required<int>("level")});
    }
    const engine::DataReader jinns = node.Child("jinns");
    for (std::size_t j = 0; j < jinns.size(); ++j) {
      // The braces fill the fields by position, number into jinnNumber and level into heroLevel;
      // swapping the two int fields in the struct would still compile and mix them up.
      behavior.botJinns.push_back({jinns.At(j).Required<int>("number"), jinns.At(j).Required<int>("level")});
    }
    behaviors.push_back(std::move(behavior));
  }
  return behaviors;
}

std::map<int, std::vector<BotConfig>> BotConfigsReader::LoadConfigs() {
  try {
    const engine::Json json = engine::DataAssets::LoadJson(kConfigsFile);
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    // A missing controller does not stop the read: the configurations are still returned, with
    // hero stats of 0.
    return ReadConfigs(engine::DataReader(json, kConfigsFile), roster ? &roster->heroConfigs() : nullptr);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Bot configurations are not read, no bots join: ") + error.what());
    return {};
  }
}

std::vector<BotBehaviorConfig> BotConfigsReader::LoadBehaviors() {
  try {
    const engine::Json json = engine::DataAssets::LoadJson(kBehaviorsFile);
    return ReadBehaviors(engine::DataReader(json, kBehaviorsFile));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Bot behaviours are not read, no bots join: ") + error.what());
    return {};
  }
}

std::vector<std::string> BotConfigsReader::LoadNames() {
  try {
    const engine::Json json = engine::DataAssets::LoadJson(kNamesFile);
    return engine::DataReader(json, kNamesFile).As<std::vector<std::string>>();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Bot names are not read: ") + error.what());
    return {};
  }
}

}  // namespace bots
