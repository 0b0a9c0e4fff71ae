/*
 * Turns an item's stats and perk into the text of the rows that item windows show. A window asks
 * for a stat's term, whether the item has it, and its value at a level; the perk row is looked up
 * and written separately. Nothing is stored here, so the calls can come in any order.
 */
#include "src/items/ItemStatRows.h"

#include "engine/Format.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace items {
namespace {
// Takes a fraction: 0.125 becomes "12.5%".
std::string StatPercent(float value) { return engine::ToString(value * 100.0f, "0.0") + "%"; }
}  // namespace

// Returns a localization key, not text to show. Base damage and damage share one key; a value
// outside the enum gives an empty string.
const char* StatRowTerm(core::ItemMainStat stat) {
  using Stat = core::ItemMainStat;
  switch (stat) {
    case Stat::health: return "tkHealth";
    case Stat::helathPercent: return "tkHealthPercent";
    case Stat::damage: return "tkDamage";
    case Stat::damagePercent: return "tkDamagePercent";
    case Stat::defence: return "tkDefence";
    case Stat::critChance: return "tkCritChance";
    case Stat::critDamage: return "tkAddCritDamage";
    case Stat::dps: return "tkDPS";
    case Stat::attackSpeed: return "tkAttackSpeed";
    case Stat::baseDamage: return "tkDamage";
  }
  return "";
}

// The base fields are tested without a level, so a stat whose base is 0 gets no row at any level.
// A negative base still counts as carried.
bool CarriesStat(const core::Item& item, core::ItemMainStat stat) {
  using Stat = core::ItemMainStat;
  switch (stat) {
    case Stat::health: return item.health != 0;
    case Stat::helathPercent: return item.healthPercent != 0;
    case Stat::damage: return item.damage != 0;
    case Stat::damagePercent: return item.damagePercent != 0;
    case Stat::defence: return item.defence != 0;
    case Stat::critChance: return item.crit != 0;
    case Stat::critDamage: return item.addCritDamage != 0;
    case Stat::attackSpeed: return item.attackSpeed != 0;
    case Stat::baseDamage:
    case Stat::dps: return true;
  }
  return false;
}

// Flat stats print as they come from the item's getter, while shares such as crit chance and
// attack speed go through StatPercent. Critical damage is printed as a flat number.
std::string StatRowText(const core::Item& item, core::ItemMainStat stat, int level) {
  using Stat = core::ItemMainStat;
  switch (stat) {
    case Stat::health: return std::to_string(item.GetHealthStatVal(level));
    case Stat::helathPercent: return StatPercent(item.GetHealthPercentStatVal(level));
    case Stat::damage: return std::to_string(item.GetDamageStatVal(level));
    case Stat::damagePercent: return StatPercent(item.GetDamagePercentStatValue(level));
    case Stat::defence: return std::to_string(item.GetDefenceStatVal(level));
    case Stat::critChance: return StatPercent(item.GetCritChanceValue(level));
    case Stat::critDamage: return std::to_string(item.GetCritDamageStatVal(level));
    case Stat::attackSpeed: return StatPercent(item.GetAttackSpeedStatVal(level));
    case Stat::baseDamage: return std::to_string(item.GetBaseDamageStatVal(level));
    case Stat::dps: {
      // A weapon without a cooldown has no meaningful rate.
      const float cooldown = item.projectileSkill ? static_cast<float>(item.projectileSkill->cd) : 0;
      // Base damage 30 with a cooldown of 4 gives "7.5"; without a positive cooldown the row reads
      // "0.0", which also avoids dividing by zero.
      return engine::ToString(cooldown > 0 ? static_cast<float>(item.GetBaseDamageStatVal(level)) / cooldown : 0.0f, "0.0");
    }
  }
  return {};
}

// Null covers both an item without a perk name and a name the map does not find, so callers need a
// single test.
const perks::HeroStartPerk* ItemPerk(const core::Item& item) {
  return item.perk.empty() ? nullptr : perks::HeroStartPerksMap::Get().Find(item.perk);
}

// The item adds its own gain per level to the perk's value: 0.10 with a gain of 0.02 at level 3 is
// 0.16, shown as "16.0%". Level 0 shows the perk's plain value.
std::string PerkRowText(const core::Item& item, const perks::HeroStartPerk& perk, int level) {
  return StatPercent(perk.GetValue() + item.perkAddValue * static_cast<float>(level));
}

}  // namespace items
