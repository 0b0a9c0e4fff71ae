/*
 * Runs one of three actions, picked by option, on inputs placed in the public fields beforehand.
 * The hero summary looks item names up in the catalogue and hands what it finds to ShowStats. The
 * other two parse a text with ParseText and read it through a DataReader, turning bad JSON or a
 * DataError into a log line and false. Only ChangeSkinChances stores a result, in fixedConfig; the
 * others report through the log.
 */
#include "src/bots/tools/BotConfigChanger.h"

#include <map>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "src/bots/BotConfigsReader.h"
#include "src/bots/tools/BotStatsSummary.h"
#include "src/core/data/ItemsMap.h"
#include "src/player/roster/HeroesConfigs.h"

namespace bots {

namespace {

constexpr const char* kConfigsText = "bot configurations text";

// The configurations text as JSON; discarded, logged, when it is not JSON.
engine::Json ParseText(const std::string& text) {
  // The false turns parse exceptions off, so callers must test is_discarded() before using the
  // result.
  engine::Json json = engine::Json::parse(text, nullptr, false);
  if (json.is_discarded()) engine::Log::Error("BotConfigChanger: the bot configurations text is not JSON");
  return json;
}

}  // namespace

bool BotConfigChanger::Run(const player::HeroesConfigs& heroes, const core::ItemsMap& items) {
  switch (option) {
    // The returned text is dropped here, as ShowStats has already logged it; unknown item names do
    // not make this action fail.
    case BotConfigChangerOption::showHeroConfig: ShowConfig(heroes, items); return true;
    case BotConfigChangerOption::changeSkinChances: return ChangeSkinChances();
    case BotConfigChangerOption::showAVGHeroesStats: return ShowAVGConfig(heroes);
  }
  // Reached only when option holds a value outside the enumerators.
  return false;
}

std::string BotConfigChanger::ShowConfig(const player::HeroesConfigs& heroes, const core::ItemsMap& items) const {
  std::vector<BotItemLevel> worn;
  for (BotToolSlot slot : kBotToolSlots) {
    // Names and levels share the slot's index, so both must be filled for the same slot.
    const std::string& name = names[SlotIndex(slot)];
    if (name.empty()) continue;
    if (const core::Item* item = items.GetByName(name)) {
      worn.push_back({item, levels[SlotIndex(slot)]});
    } else {
      engine::Log::Error("BotConfigChanger: no item is called " + name);
    }
  }
  return ShowStats(heroes, hero, heroLevel, worn);
}

bool BotConfigChanger::ShowAVGConfig(const player::HeroesConfigs& heroes) const {
  const engine::Json json = ParseText(heroesConfigsList);
  if (json.is_discarded()) return false;
  std::map<int, std::vector<BotConfig>> worlds;
  try {
    worlds = BotConfigsReader::ReadConfigs(engine::DataReader(json, kConfigsText), &heroes);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("BotConfigChanger: ") + error.what());
    return false;
  }
  const auto world = worlds.find(mapNumber);
  // A world with an empty list is refused as well, since the means below divide by its size.
  if (world == worlds.end() || world->second.empty()) {
    engine::Log::Error("BotConfigChanger: world " + std::to_string(mapNumber) + " has no configurations");
    return false;
  }
  float healthSum = 0, damageSum = 0;
  for (const BotConfig& bot : world->second) {
    const BotHeroConfig& c = bot.heroConfig;
    // Flat additions are summed before the multiplier applies: 100 + 20 + 30 with a maxHpMult of
    // 0.5 gives 150 * 1.5 = 225. Damage follows the same pattern.
    const float health = (c.heroHealth + c.baseHpAdd + c.maxHpAdd) * (1 + c.maxHpMult);
    const float damage = (c.heroDamage + c.baseAttack + c.skillPowerAdd) * (1 + c.skillPowerMult);
    engine::Log::Info("health: " + engine::ToString(health));
    engine::Log::Info("damage: " + engine::ToString(damage));
    healthSum += health;
    damageSum += damage;
  }
  // Each configuration weighs the same in the mean; its own chance plays no part.
  const float count = static_cast<float>(world->second.size());
  engine::Log::Info("Avg health: " + engine::ToString(healthSum / count));
  engine::Log::Info("Avg damage: " + engine::ToString(damageSum / count));
  return true;
}

bool BotConfigChanger::ChangeSkinChances() {
  engine::Json json = ParseText(config);
  if (json.is_discarded()) return false;
  try {
    const engine::DataReader maps = engine::DataReader(json, kConfigsText).Child("mapsConfigs");
    for (std::size_t w = 0; w < maps.size(); ++w) {
      const engine::DataReader configs = maps.At(w).Child("configs");
      for (std::size_t c = 0; c < configs.size(); ++c) {
        const engine::DataReader skins = configs.At(c).Child("skins");
        for (std::size_t s = 0; s < skins.size(); ++s) {
          // Read before the entry is overwritten below, because the comparisons need the old
          // chance.
          const float value = BotConfigsReader::ReadChance(skins.At(s));
          const bool regular = skins.At(s).Required<std::string>("name").find("Regular") != std::string::npos;
          // The readers only read, so the change goes into json by the same three indexes; keep
          // the path in step with the loops.
          engine::Json& chance = json["mapsConfigs"][w]["configs"][c]["skins"][s]["chance"];
          if (regular) {
            chance = "1";
          } else if (value == 0.8f) {
            chance = "0.2";
          } else if (value == 0.25f) {
            chance = "0.05";
          }
        }
      }
    }
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("BotConfigChanger: ") + error.what());
    return false;
  }
  // Set only after the whole text went through; on an error fixedConfig keeps what it held before.
  fixedConfig = json.dump(2);
  return true;
}

}  // namespace bots
