/*
 * Adds up what a hero at a given level gets from a list of items, then logs the totals and returns
 * them as text. ShowStats starts from the roster's base stats, adds each item's values at its own
 * level, and applies the health and damage percentages last. Experience and healing bonuses come
 * from the items' perks, looked up by name in HeroStartPerksMap.
 */
#include "src/bots/tools/BotStatsSummary.h"

#include <utility>

#include "engine/Format.h"
#include "engine/Log.h"
#include "src/core/data/Item.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroesConfigs.h"

namespace bots {

std::string ShowStats(const player::HeroesConfigs& heroes, std::string_view heroName, int heroLevel,
                      const std::vector<BotItemLevel>& items) {
  const player::HeroesConfigs::HeroStats stats = heroes.GetHeroStats(heroName, heroLevel);
  // Fractions of the base stats are cut off here, before any item is added.
  int health = static_cast<int>(stats.health);
  int damage = static_cast<int>(stats.damage);
  int defence = static_cast<int>(stats.defence);
  float critChance = stats.critChance;
  float attackSpeed = 0, healthPercent = 0, damagePercent = 0, healPercent = 0, expPercent = 0;
  int critDamage = 0;
  // Each entry's item pointer is used without a check, so callers must pass only items that exist.
  for (const auto& [item, level] : items) {
    health += item->GetHealthStatVal(level);
    damage += item->GetDamageStatVal(level) + item->GetBaseDamageStatVal(level);
    defence += item->GetDefenceStatVal(level);
    critChance += item->GetCritChanceValue(level);
    attackSpeed += item->GetAttackSpeedStatVal(level);
    critDamage += item->GetCritDamageStatVal(level);
    healthPercent += item->GetHealthPercentStatVal(level);
    damagePercent += item->GetDamagePercentStatValue(level);
    // Pairs each perk name with its own growth per level, so both perk slots share one body; the
    // names are pointed to, not copied.
    for (const auto& [name, addValue] : {std::pair{&item->perk, item->perkAddValue}, std::pair{&item->perk2, item->perk2AddValue}}) {
      const auto* perk = dynamic_cast<const perks::AmplifyEffectsPerk*>(perks::HeroStartPerksMap::Get().Find(*name));
      // The cast gives null both for a name that is not found and for a perk of another class;
      // neither adds to the summary.
      if (!perk) continue;
      // Grows linearly with the item's level: a perkValue of 0.25 with an add value of 0.5 at
      // level 2 gives 1.25.
      const float value = perk->perkValue + addValue * static_cast<float>(level);
      if (perk->perkType == player::PerkType::add_exp) expPercent += value;
      if (perk->perkType == player::PerkType::heal_amplify) healPercent += value;
    }
  }
  // Percentages are fractions, summed over all items and applied once to the full total, so item
  // order does not matter. The bonus is cut to a whole number: 101 health with 0.5 adds 50, giving
  // 151.
  health += static_cast<int>(healthPercent * static_cast<float>(health));
  damage += static_cast<int>(damagePercent * static_cast<float>(damage));

  std::string text = "health: " + std::to_string(health) + "\ndamage: " + std::to_string(damage) +
                     "\ndefence: " + std::to_string(defence) + "\nattackSpeed: " + engine::ToString(attackSpeed) +
                     "\ncritChance: " + engine::ToString(critChance) + "\ncritDamage: " + std::to_string(critDamage) + "\n";
  // These two lines appear only when a perk contributed, so a reader of the text cannot count on
  // them.
  if (healPercent > 0) text += "heal percent: " + engine::ToString(healPercent) + "\n";
  if (expPercent > 0) text += "experience percent: " + engine::ToString(expPercent);
  engine::Log::Info(text);
  return text;
}

}  // namespace bots
