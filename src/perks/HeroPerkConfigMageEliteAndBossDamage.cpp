/*
 * Grants the damage bonuses by writing two perk values into the hero's PlayerPerks, with no
 * component of its own. Both apply methods read the hero's perk level through a temporary PerkHero
 * and pass it to AddPerks, which computes the coefficients. The stat lines use the same getters,
 * so the text matches what is granted.
 */
#include "src/perks/HeroPerkConfigMageEliteAndBossDamage.h"

#include "engine/GameObject.h"
#include "src/perks/PerkHero.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace perks {

HeroPerkSkill* HeroPerkConfigMageEliteAndBossDamage::ApplyHeroPerk(engine::GameObject& hero) const {
  PerkHero owner;
  // The owner has to be cached for this hero before it is asked for its role or level; the flag is
  // false for a player's hero and true for a bot.
  owner.Cache(hero, false);
  if (owner.IsDecider()) AddPerks(hero, owner.PerkLevel(2));
  // Null is the normal result here, whether or not the values were added, as there is no perk
  // component to hand back.
  return nullptr;
}

HeroPerkSkill* HeroPerkConfigMageEliteAndBossDamage::ApplyHeroPerkForBot(engine::GameObject& hero) const {
  PerkHero owner;
  owner.Cache(hero, true);
  // Unlike the player's path this has no decider test, so the values are added wherever the method
  // runs.
  AddPerks(hero, owner.PerkLevel(2));
  return nullptr;
}

void HeroPerkConfigMageEliteAndBossDamage::AddPerks(engine::GameObject& hero, int perkLevel) const {
  auto* perks = hero.GetComponent<player::PlayerPerks>();
  // A hero without PlayerPerks is left as it is, with no log entry.
  if (!perks) return;
  // Boss and elite bonuses are separate perk types with their own base and additions, so each can
  // be tuned without touching the other.
  perks->AddPerk(player::PerkType::mage_perk_boss_add_damage, GetFullBossDamageCoef(perkLevel), true);
  perks->AddPerk(player::PerkType::mage_perk_elite_add_damage, GetFullEliteDamageCoef(perkLevel), true);
}

std::vector<std::string> HeroPerkConfigMageEliteAndBossDamage::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Percent("tkBossDamage", GetFullBossDamageCoef(perkLevel), GetNextBossDamageCoef(perkLevel),
                                isShowAddValue, true),
          PerkStatLine::Percent("tkEliteDamage", GetFullEliteDamageCoef(perkLevel), GetNextEliteDamageCoef(perkLevel),
                                isShowAddValue, true)};
}

float HeroPerkConfigMageEliteAndBossDamage::GetFullBossDamageCoef(int perkLevel) const {
  return PerkLevels::Full(bossDamageCoef, addBossDamageCoefs, perkLevel);
}

float HeroPerkConfigMageEliteAndBossDamage::GetFullEliteDamageCoef(int perkLevel) const {
  return PerkLevels::Full(eliteDamageCoef, addEliteDamageCoefs, perkLevel);
}

float HeroPerkConfigMageEliteAndBossDamage::GetNextBossDamageCoef(int perkLevel) const {
  return PerkLevels::Next(addBossDamageCoefs, perkLevel);
}

float HeroPerkConfigMageEliteAndBossDamage::GetNextEliteDamageCoef(int perkLevel) const {
  return PerkLevels::Next(addEliteDamageCoefs, perkLevel);
}

}  // namespace perks
