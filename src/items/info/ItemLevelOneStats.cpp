/*
 * Turns an item definition into ordered pairs of localised name and formatted value, without
 * touching any widget. Both functions test the fields one by one in display order, skip values
 * that are zero or negative, and append the perk last. They share the rounding helper but keep
 * separate field lists, so a new stat has to be added to each list that should show it.
 */
#include "src/items/info/ItemLevelOneStats.h"

#include "engine/Format.h"
#include "engine/Mathf.h"
#include "engine/loc/Localization.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace items {
namespace {
// Rounding hides float noise as well as fractions: 0.256 becomes "26%", and a product such as
// 15.000001 becomes "15%".
std::string RoundedPercent(float value) { return engine::Format("{0}%", engine::Mathf::RoundToInt(value * 100.0f)); }
}  // namespace

std::vector<std::pair<std::string, std::string>> ItemLevelOneStats(const core::Item& item, bool forBuyPanel) {
  using engine::Localization;
  std::vector<std::pair<std::string, std::string>> rows;
  const auto add = [&](const char* term, std::string value) { rows.emplace_back(Localization::Translate(term), std::move(value)); };
  // Unlike RoundedPercent, this does not round to a whole number first.
  const auto percent = [](float value) { return engine::ToString(value * 100.0f) + "%"; };
  // A weapon without a projectile skill counts as no weapon here, which keeps the skill pointer
  // from being read when null and leaves out the two rate rows.
  const bool weapon = item.itemType == core::ItemType::weapon && item.projectileSkill;
  const float cooldown = weapon ? static_cast<float>(item.projectileSkill->cd) : 0;

  // Base damage and damage use the same term, so an item with both gets two rows of the same name.
  // The vector of pairs keeps both, where a map would merge them.
  if (item.baseDamage > 0) add("tkDamage", std::to_string(item.baseDamage));
  if (item.damage > 0) add("tkDamage", std::to_string(item.damage));
  if (item.damagePercent > 0) add("tkDamagePercent", percent(item.damagePercent));
  // The cast speed row shows the skill's cooldown itself. With base damage 30 and a cooldown of 2,
  // the rows read "2.00" and "15.0".
  if (weapon && !forBuyPanel) {
    add("tkCastSpeed", engine::ToString(cooldown, "0.00"));
    // A skill without a cooldown has no meaningful rate.
    add("tkDPS", engine::ToString(cooldown > 0 ? static_cast<float>(item.baseDamage) / cooldown : 0.0f, "0.0"));
  }
  if (item.health > 0) add("tkHealth", std::to_string(item.health));
  if (item.healthPercent > 0) add("tkHealthPercent", percent(item.healthPercent));
  if (item.crit > 0) add("tkCritChance", RoundedPercent(item.crit));
  if (forBuyPanel && item.addCritDamage > 0) add("tkAddCritDamage", std::to_string(item.addCritDamage));
  if (item.defence > 0) add("tkDefence", std::to_string(item.defence));
  if (item.attackSpeed > 0) add("tkAttackSpeed", RoundedPercent(item.attackSpeed));
  // An empty perk id skips the lookup, and an id the map does not know gives null; either way
  // there is no perk row.
  if (const perks::HeroStartPerk* perk = item.perk.empty() ? nullptr : perks::HeroStartPerksMap::Get().Find(item.perk)) {
    rows.emplace_back(Localization::Translate(perk->perkEffectName) + (forBuyPanel ? "" : ":"), percent(perk->GetValue()));
  }
  return rows;
}

// Percentage damage, percentage health, crit damage and the rate rows are left out here, even when
// the item has them.
std::vector<std::pair<std::string, std::string>> RewardItemStats(const core::Item& item) {
  using engine::Localization;
  std::vector<std::pair<std::string, std::string>> rows;
  const auto add = [&](const char* term, std::string value) { rows.emplace_back(Localization::Translate(term), std::move(value)); };
  if (item.baseDamage > 0) add("tkDamage", std::to_string(item.baseDamage));
  if (item.damage > 0) add("tkDamage", std::to_string(item.damage));
  if (item.health > 0) add("tkHealth", std::to_string(item.health));
  if (item.crit > 0) add("tkCritChance", RoundedPercent(item.crit));
  if (item.defence > 0) add("tkDefence", std::to_string(item.defence));
  if (item.attackSpeed > 0) add("tkAttackSpeed", RoundedPercent(item.attackSpeed));
  if (const perks::HeroStartPerk* perk = item.perk.empty() ? nullptr : perks::HeroStartPerksMap::Get().Find(item.perk)) {
    rows.emplace_back(Localization::Translate(perk->perkEffectName) + ":",
                      engine::Format("{0}%", engine::ToString(perk->GetValue() * 100.0f, "0")));
  }
  return rows;
}

}  // namespace items
