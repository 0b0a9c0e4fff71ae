/*
 * Turns an item's authored numbers into what the game compares and shows: experience into levels,
 * a level into stat values, and the main stat, quality and type into localised text. An item's
 * level is worked out by walking the rows of progress at the cost set by itemQuality. AfterRead
 * has to run first, because it checks progress and the weapon's skill and sets itemsQualityData,
 * which the other methods use without a check.
 */
#include "src/core/data/Item.h"

#include "engine/DataAssets.h"
#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/data/ItemsBackGrounds.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SkillDescriptions.h"

namespace core {

using engine::Localization;

int Item::RowExperience(int row) const { return progress->Item(row).GetExperience(itemQuality); }

// Spends experience row by row until the next row costs more than is left. With rows costing 10,
// 20 and 30, an experience of 35 pays for two rows, leaves 5 and gives level 2; 60 or more gives
// 3, the number of rows.
int Item::GetLevel(int experience) const {
  int levelReached = 0;
  for (int row = 0; row < progress->Count(); ++row) {
    const int need = RowExperience(row);
    if (experience < need) break;
    experience -= need;
    ++levelReached;
  }
  return levelReached;
}

// The limit comes from the table's maximum level for this quality, not from its row count, so an
// item can be at maximum while rows remain.
bool Item::IsMaxExperience(int exp) const { return exp >= progress->GetMaxExp(itemQuality); }

// Adds the cost of rows 0 to level - 1: costs of 10, 20 and 30 give 30 for level 2, and level 0 or
// below gives 0.
int Item::GetExperienceByLevel(int level) const {
  if (level >= progress->Count()) level = progress->Count() - 1;
  int sum = 0;
  for (int row = 0; row < level; ++row) sum += RowExperience(row);
  return sum;
}

int Item::GetNextLevelExperience(int level) const { return RowExperience(level); }

int Item::GetTotalExperienceForLevels(int currentLevel, int totalLevel) const {
  int sum = 0;
  for (int row = currentLevel; row < totalLevel; ++row) {
    // Rows outside the table are skipped rather than read, so levels 1 to 5 of a three-row table
    // sum rows 1 and 2.
    if (row >= 0 && row < progress->Count()) sum += RowExperience(row);
  }
  return sum;
}

int Item::GetExperienceForLastLevels(int level) const { return GetTotalExperienceForLevels(0, level); }

int Item::LevelTableSum(const std::vector<int>& list, int L) {
  // The empty check has to come before the loop, where list.size() - 1 would wrap round for an
  // empty list.
  if (list.empty() || L < 1) return 0;
  int sum = 0;
  for (int i = 0; i < L; ++i) sum += list[std::min(static_cast<std::size_t>(i), list.size() - 1)];
  return sum;
}

// With health 100, addHealth 0 and healthPerLevel {5, 8}, level 3 gives 100 + 5 + 8 + 8 = 121, the
// last entry repeating. An addHealth of 1 or more ignores the list.
int Item::GetHealthStatVal(int L) const {
  if (addHealth >= 1) return health + addHealth * L;
  return health + LevelTableSum(healthPerLevel, L);
}

int Item::GetBaseDamageStatVal(int L) const { return baseDamage + LevelTableSum(baseDamagePerLevel, L); }

float Item::GetDPSValue(int L) const {
  // The damage is cast to float so that the fraction survives: 25 damage over a cd of 2 is 12.5.
  return static_cast<float>(GetBaseDamageStatVal(L)) / static_cast<float>(projectileSkill->cd);
}

float Item::GetCastSpeedStatVal() const { return static_cast<float>(projectileSkill->cd); }

float Item::GetDPSNewValue(int L, int A) const {
  // An A below 1 shows the value at L, so a negative A does not lower it here.
  const int levelShown = A < 1 ? L : L + A;
  return static_cast<float>(GetBaseDamageStatVal(levelShown)) / static_cast<float>(projectileSkill->cd);
}

std::string Item::GetHealthStatName() { return Localization::Translate("tkHealth"); }
std::string Item::GetHealthPercentStatName() { return Localization::Translate("tkHealthPercent"); }
std::string Item::GetDamageStatName() { return Localization::Translate("tkDamage"); }
std::string Item::GetDamagePercentStatName() { return Localization::Translate("tkDamagePercent"); }
std::string Item::GetDefenceStatName() { return Localization::Translate("tkDefence"); }
std::string Item::GetCritChanceStatName() { return Localization::Translate("tkCritChance"); }
std::string Item::GetCritDamageStatName() { return Localization::Translate("tkAddCritDamage"); }
std::string Item::GetDPSStatName() { return Localization::Translate("tkDPS"); }
std::string Item::GetAttackSpeedStatName() { return Localization::Translate("tkAttackSpeed"); }
// Uses the same key as GetDamageStatName, so both stats carry the same text.
std::string Item::GetBaseDamageStatName() { return Localization::Translate("tkDamage"); }
std::string Item::GetCastSpeedStatName() { return Localization::Translate("tkCastSpeed"); }

std::string Item::GetMainStatName() const {
  switch (mainStat) {
    case ItemMainStat::health: return GetHealthStatName();
    case ItemMainStat::helathPercent: return GetHealthPercentStatName();
    case ItemMainStat::damage: return GetDamageStatName();
    case ItemMainStat::damagePercent: return GetDamagePercentStatName();
    case ItemMainStat::defence: return GetDefenceStatName();
    case ItemMainStat::critChance: return GetCritChanceStatName();
    case ItemMainStat::critDamage: return GetCritDamageStatName();
    case ItemMainStat::dps: return GetDPSStatName();
    case ItemMainStat::attackSpeed: return GetAttackSpeedStatName();
    case ItemMainStat::baseDamage: return GetBaseDamageStatName();
  }
  // Reached only by a value outside the enumeration, since every enumerator has a case.
  return {};
}

std::string Item::GetMainStatStringValue(int L) const {
  // Percent stats are stored as fractions, so 0.125 becomes 12.5 before the sign is added.
  const auto percent = [](float value) { return engine::ToString(value * 100.0f, "0.0") + "%"; };
  switch (mainStat) {
    case ItemMainStat::health: return std::to_string(GetHealthStatVal(L));
    case ItemMainStat::damage: return std::to_string(GetDamageStatVal(L));
    case ItemMainStat::defence: return std::to_string(GetDefenceStatVal(L));
    case ItemMainStat::critDamage: return std::to_string(GetCritDamageStatVal(L));
    case ItemMainStat::baseDamage: return std::to_string(GetBaseDamageStatVal(L));
    case ItemMainStat::dps: return engine::ToString(GetDPSValue(L), "0.0");
    case ItemMainStat::helathPercent: return percent(GetHealthPercentStatVal(L));
    case ItemMainStat::damagePercent: return percent(GetDamagePercentStatValue(L));
    case ItemMainStat::critChance: return percent(GetCritChanceValue(L));
    case ItemMainStat::attackSpeed: return percent(GetAttackSpeedStatVal(L));
  }
  return {};
}

std::string Item::GetQualityName() const {
  switch (itemQuality) {
    case ItemQuality::common: return Localization::Translate("tkCommon");
    case ItemQuality::rare: return Localization::Translate("tkRare");
    case ItemQuality::epic: return Localization::Translate("tkEpic");
    case ItemQuality::gold: return Localization::Translate("tkGoldQuality");
    default: return Localization::Translate("tkLegendary");
  }
}

std::string Item::GetTypeName(ItemType itemType) {
  switch (itemType) {
    case ItemType::chest: return Localization::Translate("tkItemTypeChest");
    case ItemType::ring: return Localization::Translate("tkItemTypeRing");
    case ItemType::necklace: return Localization::Translate("tkItemTypeNecklace");
    case ItemType::earring: return Localization::Translate("tkItemTypeEarring");
    // Both weapon and none get this text.
    default: return Localization::Translate("tkItemTypeWeapon");
  }
}

const std::string& Item::GetBackGround() const { return itemsQualityData->GetBackGround(itemQuality); }
const std::string& Item::GetBackGroundFotItemInfo() const {
  return itemsQualityData->GetBackGroundForItemInfo(itemQuality);
}
engine::Color Item::GetQualityColor() const { return itemsQualityData->GetColor(itemQuality); }

void Item::AfterRead(const engine::DataReader& reader) {
  // Has tells an absent key from an authored common, which would look the same in the field
  // because common is its default.
  if (!reader.Has("oldQuality")) oldQuality = itemQuality;
  if (!progress) reader.Fail("progress", "an item needs a levelling table");
  // Fields does not list this pointer, so it has to be set here for the background and colour
  // methods to work.
  itemsQualityData = &ItemsBackGrounds::Get();
  if (itemType == ItemType::weapon && !projectileSkill) {
    reader.Fail("projectileSkill", "a weapon needs a projectile skill");
  }
}

}  // namespace core
