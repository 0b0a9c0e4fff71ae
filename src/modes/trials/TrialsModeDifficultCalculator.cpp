/*
 * Turns a hero and a list of items into total health and damage per second by adding the items'
 * levelled stats to the hero's, then applying percentages, defence, crit, cast time and perk
 * bonuses. Two entry points fill the shared items_ and hero_, one from what is equipped and
 * current, the other from the best of what is owned, and both end in Estimate, which reads those
 * members. The steps after it are static and work only on their arguments. Items without a
 * definition add nothing to either number.
 */
#include "src/modes/trials/TrialsModeDifficultCalculator.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/modes/trials/TrialsModeItemsScoreTable.h"
#include "src/perks/AddPetPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace modes {
namespace {

// Used when no weapon in the set has a projectile skill with a cooldown above 0.
constexpr float kDefaultCastTime = 0.55f;

void LogStep(std::string_view label, const engine::FormatArg& value) {
  engine::Log::Info(std::string(label) + engine::ToString(value));
}

// Items without a definition or a level table are bad saved data: level 0 rather than a crash.
int LevelOf(const items::ItemData& item) {
  if (!item.itemConfig || !item.itemConfig->progress) return 0;
  return item.itemConfig->GetLevel(item.experience);
}

// The runtime type of the table's entry decides: an AddPetPerk does not count towards the bonus. A
// table that fails to load yields true, so the estimate still goes through, with pet perks then
// counted too.
bool CountsAsPerk(const std::string& perkName) {
  if (perkName.empty()) return false;
  try {
    const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(perkName);
    return dynamic_cast<const perks::AddPetPerk*>(perk) == nullptr;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Trials estimate: the perk table is not read, the perk counts: ") + error.what());
    return true;
  }
}

}  // namespace

// A table given to set_itemsScoreTable is held by pointer only, so it must outlive this component
// or be reset to null.
const TrialsModeItemsScoreTable& TrialsModeDifficultCalculator::itemsScoreTable() const {
  return itemsScoreTable_ ? *itemsScoreTable_ : TrialsModeItemsScoreTable::Get();
}

// Both members are emptied before they are filled, so a missing controller or current hero cannot
// leave the previous set in place. The items are copied, so items() keeps the set as it was at
// this call.
std::pair<int, float> TrialsModeDifficultCalculator::GetCurrentPlayerHealthAndDPS() {
  items_.clear();
  if (const items::ItemsController* owned = items::ItemsController::Get()) {
    for (const items::ItemData* item : owned->GetEquipedItems()) items_.push_back(*item);
  }
  hero_.reset();
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    if (const player::HeroData* current = roster->GetCurrentHeroData()) hero_ = *current;
  }
  return Estimate();
}

std::pair<int, float> TrialsModeDifficultCalculator::GetBestPlayerHealthAndDPS() {
  std::vector<items::ItemData> owned;
  if (const items::ItemsController* controller = items::ItemsController::Get()) {
    for (const auto& item : controller->GetAllItemsData()) owned.push_back(*item);
  }
  items_ = GetBestItems(owned, itemsScoreTable());
  hero_.reset();
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    const std::vector<player::HeroData*> heroes = roster->GetHeroesData();
    // The braces build a second vector, since a vector of HeroData* does not convert to one of
    // const HeroData*.
    if (const player::HeroData* best = GetBestHero({heroes.begin(), heroes.end()})) hero_ = *best;
  }
  return Estimate();
}

std::pair<int, float> TrialsModeDifficultCalculator::Estimate() {
  if (!hero_) {
    engine::Log::Error("Trials estimate without a hero: health and damage 0");
    return {0, 0.0f};
  }
  return {GetHealth(*hero_, items_), GetDPS(*hero_, items_)};
}

// One pass keeps pointers into owned for the leaders and copies them out at the end. A kind
// without a winner is left out, so the result holds zero to six items and a position in it does
// not tell the kind.
std::vector<items::ItemData> TrialsModeDifficultCalculator::GetBestItems(const std::vector<items::ItemData>& owned,
                                                                       const TrialsModeItemsScoreTable& table) {
  struct Best {
    const items::ItemData* item = nullptr;
    int score = 0;
    // Strictly above: an item scoring 0 never enters and the earlier of two equal ones stays.
    void Offer(const items::ItemData& candidate, int candidateScore) {
      if (candidateScore > score) {
        item = &candidate;
        score = candidateScore;
      }
    }
  };
  Best weapon, chest, necklace, earring;
  const items::ItemData* bestRing = nullptr;
  const items::ItemData* secondRing = nullptr;
  // Starts at 0 and is compared with >=, so a ring scoring 0 can be chosen, unlike the kinds that
  // go through Offer.
  int bestRingScore = 0;
  for (const items::ItemData& item : owned) {
    if (!item.itemConfig) continue;
    const core::Item& config = *item.itemConfig;
    const int score = table.GetItemScore(config.itemQuality, LevelOf(item));
    switch (config.itemType) {
      case core::ItemType::weapon: weapon.Offer(item, score); break;
      case core::ItemType::chest: chest.Offer(item, score); break;
      case core::ItemType::necklace: necklace.Offer(item, score); break;
      case core::ItemType::earring: earring.Offer(item, score); break;
      case core::ItemType::ring:
        // At or above the best: the displaced best becomes the second; a ring below the best never enters.
        if (score >= bestRingScore) {
          secondRing = bestRing;
          bestRing = &item;
          bestRingScore = score;
        }
        break;
      case core::ItemType::none: break;
    }
  }
  std::vector<items::ItemData> chosen;
  for (const items::ItemData* item : {weapon.item, chest.item, bestRing, secondRing, earring.item, necklace.item}) {
    if (item) chosen.push_back(*item);
  }
  return chosen;
}

const player::HeroData* TrialsModeDifficultCalculator::GetBestHero(const std::vector<const player::HeroData*>& roster) {
  const player::HeroData* best = nullptr;
  for (const player::HeroData* hero : roster) {
    // Null entries are passed over, and > keeps the earlier of two equals: powers 5, 9, 9 give the
    // second hero.
    if (hero && hero->powerLevel > (best ? best->powerLevel : 0)) best = hero;
  }
  if (!best && !roster.empty()) best = roster.front();
  return best;
}

int TrialsModeDifficultCalculator::CountPerks(const items::ItemData& item) {
  if (!item.itemConfig) return 0;
  return (CountsAsPerk(item.itemConfig->perk) ? 1 : 0) + (CountsAsPerk(item.itemConfig->perk2) ? 1 : 0);
}

// Float arithmetic on purpose: the coefficients are floats, and 1000 x 0.03f must give 30.
int TrialsModeDifficultCalculator::GetHealth(const player::HeroData& hero, const std::vector<items::ItemData>& items) {
  int health = static_cast<int>(hero.health);
  int defence = static_cast<int>(hero.defence);
  float healthPercent = 0;
  int perksCount = 0;
  LogStep("hero health: ", health);
  LogStep("hero defence: ", defence);
  for (const items::ItemData& item : items) {
    if (!item.itemConfig) continue;
    const core::Item& config = *item.itemConfig;
    const int level = LevelOf(item);
    // The gates here test the base value in the definition, not the levelled one, so an item whose
    // base is 0 adds nothing to that stat at any level.
    if (config.health >= 1) health += config.GetHealthStatVal(level);
    if (config.healthPercent > 0) healthPercent += config.GetHealthPercentStatVal(level);
    if (config.defence >= 1) defence += config.GetDefenceStatVal(level);
    perksCount += CountPerks(item);
  }
  LogStep("health: ", health);
  LogStep("health percent: ", healthPercent);
  LogStep("defence: ", defence);
  // The items' percentages are fractions, summed first and applied once to hero and item health
  // together: 1000 with 0.2 gives 1200.
  health = static_cast<int>(static_cast<float>(health) + healthPercent * static_cast<float>(health));
  LogStep("health * health percent: ", health);
  // A defence of -100 would divide by zero; below it the factor is negative and adds nothing anyway.
  if (defence > -100) {
    // Equals 100 / (defence + 100), the share of damage let through. Defence 100 gives 0.5, so
    // 1000 health becomes 1000 + (1000 - 500) = 1500; more defence brings the gain closer to a
    // doubling.
    const float defenceFactor = 1.0f - static_cast<float>(defence) / static_cast<float>(defence + 100);
    LogStep("defence percent: ", defenceFactor);
    if (defenceFactor > 0) {
      const float asFloat = static_cast<float>(health);
      health = static_cast<int>(asFloat + (asFloat - defenceFactor * asFloat));
    }
  }
  LogStep("health + defence: ", health);
  LogStep("perks count: ", perksCount);
  if (perksCount > 0) {
    // Perks add up rather than compound: two of them turn 1500 into 1500 + 2 x 0.03 x 1500 = 1590.
    health = static_cast<int>(static_cast<float>(health) +
                              static_cast<float>(perksCount) * perkHealthCoef * static_cast<float>(health));
  }
  LogStep("total health: ", health);
  return health;
}

float TrialsModeDifficultCalculator::GetDPS(const player::HeroData& hero, const std::vector<items::ItemData>& items) {
  int damage = static_cast<int>(hero.damage);
  float crit = static_cast<float>(static_cast<int>(hero.critChance));
  float castTime = kDefaultCastTime;
  float damagePercent = 0;
  float attackSpeed = 0;
  int addCritDamage = 0;
  int perksCount = 0;
  LogStep("Hero damage: ", damage);
  LogStep("hero crit: ", crit);
  for (const items::ItemData& item : items) {
    if (!item.itemConfig) continue;
    const core::Item& config = *item.itemConfig;
    const int level = LevelOf(item);
    if (config.baseDamage >= 1) damage += config.GetBaseDamageStatVal(level);
    if (config.damage > 0) damage += config.GetDamageStatVal(level);
    if (config.damagePercent > 0) damagePercent += config.GetDamagePercentStatValue(level);
    if (config.crit > 0) crit += config.GetCritChanceValue(level);
    if (config.attackSpeed > 0) attackSpeed += config.GetAttackSpeedStatVal(level);
    if (config.addCritDamage >= 1) addCritDamage += config.GetCritDamageStatVal(level);
    if (config.itemType == core::ItemType::weapon && config.projectileSkill) {
      // Only a weapon's skill sets the cast time; with several weapons in the list the last usable
      // one wins.
      const float cd = static_cast<float>(config.projectileSkill->cd);
      if (cd > 0) {
        castTime = cd;
      } else {
        engine::Log::Error("Trials estimate: " + config.name + "'s skill has no cooldown, the default cast time is kept");
      }
    }
    perksCount += CountPerks(item);
  }
  LogStep("projectile cd: ", castTime);
  LogStep("damage: ", damage);
  LogStep("damage percent: ", damagePercent);
  LogStep("crit: ", crit);
  LogStep("attack speed: ", attackSpeed);
  LogStep("add crit damage: ", addCritDamage);
  LogStep("perksCount: ", perksCount);
  damage = static_cast<int>(static_cast<float>(damage) + damagePercent * static_cast<float>(damage));
  LogStep("damage * damage percent: ", damage);
  // Attack speeds summing to 1 or more would stop or reverse the casting: keep a floor instead.
  const float castSpeed = std::max(castTime - castTime * attackSpeed, castTime * minCastSpeedShare);
  // The average hit: crit acts as the expected share of extra damage, and the added crit damage
  // counts only by that share. Damage 100, crit 0.5 and 20 added give 150 + 10 = 160.
  const int hit = static_cast<int>((crit + 1) * static_cast<float>(damage) + crit * static_cast<float>(addCritDamage));
  LogStep("damage * crit: ", hit);
  LogStep("cast speed: ", castSpeed);
  // Never divides by zero: castTime is above 0 on both paths, and the floor is a tenth of it. A
  // hit of 160 at 0.55 with attack speed 0.2 takes 0.44, about 364 per second, and two perks raise
  // that by 6% to about 385.
  float dps = static_cast<float>(hit) / castSpeed;
  LogStep("perks count: ", perksCount);
  if (perksCount > 0) dps += dps * static_cast<float>(perksCount) * perkDPSCoef;
  LogStep("dps: ", dps);
  return dps;
}

}  // namespace modes
