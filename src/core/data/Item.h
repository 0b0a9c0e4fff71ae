/*
 * Holds the authored data of one item kind and the arithmetic that derives its stats. Fields maps
 * JSON keys to members, AfterRead completes the item and rejects an unusable one, and from then on
 * the const methods just read. A stat is either linear, a start value plus a step per level, or,
 * for health and base damage, can follow a list of gains per level. The preview methods give the
 * same stats A levels further on. The pointers are borrowed, so what they point to must outlive
 * the item.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"

#include "src/core/data/ItemEnums.h"
#include "src/core/data/LevelUpEffect.h"

namespace skills {
// A declaration is enough for the pointer members here; code that looks inside the class needs its
// full header, as Item.cpp does.
class CastProjectileSkillDescription;
}

namespace core {

class ItemProgressList;
class ItemsBackGrounds;

// One item kind: identity, quality, stats per item level, pictures, perks and weapon skill. Owned
// items carry only experience; levels, stats and prices come from here.
class Item {
 public:
  bool isLock = false;
  int unlockInSeason = 0;
  int ID = 0;
  int level = 0;  // world the item belongs to
  ItemType itemType = ItemType::none;
  ItemQuality itemQuality = ItemQuality::common;
  ItemQuality oldQuality = ItemQuality::common;
  std::string nameID;
  std::string name;
  std::string description;
  // Picks the stat that GetMainStatName and GetMainStatStringValue report.
  ItemMainStat mainStat = ItemMainStat::health;
  int baseDamage = 0;
  // Gain of each level, not a running total: entry 0 is added at level 1, entry 1 at level 2, and
  // the last entry repeats for higher levels.
  std::vector<int> baseDamagePerLevel;
  // Separate from baseDamage: this pair is linear, while baseDamage grows by its list and is the
  // one the DPS methods use.
  int damage = 0;
  int addDamage = 0;
  int health = 0;
  int addHealth = 0;  // below 1: healthPerLevel is used instead
  std::vector<int> healthPerLevel;
  // A fraction, so 0.05 stands for 5 percent. The same goes for attackSpeed, damagePercent,
  // healthPercent and their steps.
  float crit = 0;
  float addCrit = 0;
  int defence = 0;
  int addDefence = 0;
  float attackSpeed = 0;
  float addAttackSpeed = 0;
  float damagePercent = 0;
  float addDamagePercent = 0;
  float healthPercent = 0;
  float addHealthPercent = 0;
  // The value at level 0 despite its prefix; addCritDamagePerLevel is the step, so 20 and 5 give
  // 35 at level 3.
  int addCritDamage = 0;
  int addCritDamagePerLevel = 0;
  std::string battlePassIcon;
  std::string battlePassButtonIcon;
  std::string icon;
  std::string typeIcon;
  // Not owned. AfterRead fails the file when this is null, so the level methods use it without a
  // check.
  const ItemProgressList* progress = nullptr;
  float perkAddValue = 0;
  std::string perk;  // hero start perk asset name
  float perk2AddValue = 0;
  std::string perk2;
  std::string heroModel;  // template name
  // Not a JSON field: AfterRead points it at the ItemsBackGrounds data. An Item built by hand has
  // null here and must not be asked for its background or colour.
  const ItemsBackGrounds* itemsQualityData = nullptr;
  // Not owned; may stay null for any type but weapon.
  const skills::CastProjectileSkillDescription* projectileSkill = nullptr;
  LevelUpEffect uniqueGameEffect;

  // Levels and experience; each reads progress, which a usable item has.
  int GetLevel(int experience) const;
  bool IsMaxExperience(int exp) const;
  int GetExperienceByLevel(int level) const;
  // Here level is the row to read, counted from 0, and must be below the table's row count; level
  // 0 gives the cost of the first step.
  int GetNextLevelExperience(int level) const;
  int GetTotalExperienceForLevels(int currentLevel, int totalLevel) const;
  // Sums from row 0, so the result is the whole cost of reaching level from nothing.
  int GetExperienceForLastLevels(int level) const;
  bool IsLock() const { return false; }
  void UnlockItem() const {}

  // Stats at item level L.
  int GetDamageStatVal(int L) const { return damage + L * addDamage; }
  // Linear: defence 10 with addDefence 3 is 10 at level 0 and 22 at level 4.
  int GetDefenceStatVal(int L) const { return defence + L * addDefence; }
  int GetCritDamageStatVal(int L) const { return addCritDamage + L * addCritDamagePerLevel; }
  float GetAttackSpeedStatVal(int L) const { return attackSpeed + addAttackSpeed * static_cast<float>(L); }
  float GetCritChanceValue(int L) const { return crit + addCrit * static_cast<float>(L); }
  float GetDamagePercentStatValue(int L) const { return damagePercent + addDamagePercent * static_cast<float>(L); }
  float GetHealthPercentStatVal(int L) const { return healthPercent + addHealthPercent * static_cast<float>(L); }
  int GetHealthStatVal(int L) const;
  int GetBaseDamageStatVal(int L) const;
  // Need projectileSkill; a weapon has one.
  float GetDPSValue(int L) const;
  float GetCastSpeedStatVal() const;

  // Stats after A further levels, for the upgrade preview.
  int GetDamageStatNewVal(int L, int A) const { return GetDamageStatVal(L + A); }
  int GetDefenceStatNewVal(int L, int A) const { return GetDefenceStatVal(L + A); }
  int GetCritDamageStatNewVal(int L, int A) const { return GetCritDamageStatVal(L + A); }
  // Goes through the getter at L + A because gains from the list may be uneven, so one step cannot
  // simply be multiplied by A.
  int GetHealthStatNewVal(int L, int A) const { return GetHealthStatVal(L + A); }
  int GetBaseDamageStatNewVal(int L, int A) const { return GetBaseDamageStatVal(L + A); }
  float GetAttackSpeedStatNewVal(int L, int A) const { return NewValue(attackSpeed, addAttackSpeed, L, A); }
  float GetCritChanceNewValue(int L, int A) const { return NewValue(crit, addCrit, L, A); }
  float GetDamagePercentStatNewValue(int L, int A) const { return NewValue(damagePercent, addDamagePercent, L, A); }
  float GetHealthPercentStatNewVal(int L, int A) const { return NewValue(healthPercent, addHealthPercent, L, A); }
  float GetDPSNewValue(int L, int A) const;

  // Localised texts.
  std::string GetMainStatName() const;
  static std::string GetHealthStatName();
  static std::string GetHealthPercentStatName();
  static std::string GetDamageStatName();
  static std::string GetDamagePercentStatName();
  static std::string GetDefenceStatName();
  static std::string GetCritChanceStatName();
  static std::string GetCritDamageStatName();
  static std::string GetDPSStatName();
  static std::string GetAttackSpeedStatName();
  static std::string GetBaseDamageStatName();
  static std::string GetCastSpeedStatName();
  std::string GetMainStatStringValue(int L) const;
  std::string GetQualityName() const;
  static std::string GetTypeName(ItemType itemType);

  // Quality pictures and colour from itemsQualityData.
  const std::string& GetBackGround() const;
  const std::string& GetBackGroundFotItemInfo() const;
  engine::Color GetQualityColor() const;

  // Ties JSON keys to members; the enum members and the two references each pass through a reader
  // function. progress is optional in this table, but AfterRead still refuses an item without it.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isLock", &Item::isLock),
        engine::Opt("unlockInSeason", &Item::unlockInSeason),
        engine::Req("ID", &Item::ID),
        engine::Req("level", &Item::level),
        engine::Req("itemType", &Item::itemType, ReadItemType),
        engine::Req("itemQuality", &Item::itemQuality, ReadItemQuality),
        engine::Opt("oldQuality", &Item::oldQuality, ReadItemQuality),
        engine::Req("nameID", &Item::nameID),
        engine::Req("name", &Item::name),
        engine::Opt("description", &Item::description),
        engine::Req("mainStat", &Item::mainStat, ReadItemMainStat),
        engine::Opt("baseDamage", &Item::baseDamage),
        engine::Opt("baseDamagePerLevel", &Item::baseDamagePerLevel),
        engine::Opt("damage", &Item::damage),
        engine::Opt("addDamage", &Item::addDamage),
        engine::Opt("health", &Item::health),
        engine::Opt("addHealth", &Item::addHealth),
        engine::Opt("healthPerLevel", &Item::healthPerLevel),
        engine::Opt("crit", &Item::crit),
        engine::Opt("addCrit", &Item::addCrit),
        engine::Opt("defence", &Item::defence),
        engine::Opt("addDefence", &Item::addDefence),
        engine::Opt("attackSpeed", &Item::attackSpeed),
        engine::Opt("addAttackSpeed", &Item::addAttackSpeed),
        engine::Opt("damagePercent", &Item::damagePercent),
        engine::Opt("addDamagePercent", &Item::addDamagePercent),
        engine::Opt("healthPercent", &Item::healthPercent),
        engine::Opt("addHealthPercent", &Item::addHealthPercent),
        engine::Opt("addCritDamage", &Item::addCritDamage),
        engine::Opt("addCritDamagePerLevel", &Item::addCritDamagePerLevel),
        engine::Opt("battlePassIcon", &Item::battlePassIcon),
        engine::Opt("battlePassButtonIcon", &Item::battlePassButtonIcon),
        engine::Req("icon", &Item::icon),
        engine::Opt("typeIcon", &Item::typeIcon),
        engine::Opt("progress", &Item::progress, ReadItemProgressRef),
        engine::Opt("perkAddValue", &Item::perkAddValue),
        engine::Opt("perk", &Item::perk),
        engine::Opt("perk2AddValue", &Item::perk2AddValue),
        engine::Opt("perk2", &Item::perk2),
        engine::Opt("heroModel", &Item::heroModel),
        engine::Opt("projectileSkill", &Item::projectileSkill, ReadProjectileSkillRef),
        engine::Opt("uniqueGameEffect", &Item::uniqueGameEffect),
    };
  }
  // Fails the file on values the game cannot use; an absent oldQuality is the item's quality.
  void AfterRead(const engine::DataReader& reader);

 private:
  // Start value plus the step for L and again for A: crit 0.05 with addCrit 0.01, L 2 and A 3
  // gives 0.05 + 0.02 + 0.03 = 0.10.
  static float NewValue(float base, float add, int L, int A) {
    return base + add * static_cast<float>(L) + add * static_cast<float>(A);
  }
  // Sum of list entries 0 to L - 1, an index past the end reading the last entry; 0 for an empty list or L < 1.
  static int LevelTableSum(const std::vector<int>& list, int L);
  // Cost of one row at this item's quality. The row must lie from 0 to progress->Count() - 1,
  // since the table reads it with at(), which throws outside that range.
  int RowExperience(int row) const;
};

}  // namespace core
