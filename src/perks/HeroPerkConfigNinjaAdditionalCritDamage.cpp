/*
 * Gives the hero its extra critical damage as a value in PlayerPerks. Both apply methods read the
 * perk level through a PerkHero, turn it into damage with GetFullDamage and hand it to one helper;
 * only the player's path first asks whether this client decides for the hero. The stat line uses
 * the same GetFullDamage, so the shown and the applied damage agree.
 */
#include "src/perks/HeroPerkConfigNinjaAdditionalCritDamage.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/perks/PerkHero.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace perks {

namespace {
// A hero without PlayerPerks is left unchanged, with no error.
void NinjaAddCritPerk(engine::GameObject& hero, int damage) {
  if (auto* perks = hero.GetComponent<player::PlayerPerks>()) {
    perks->AddPerk(player::PerkType::ninja_perk_add_crit_damage, static_cast<float>(damage), true);
  }
}
}  // namespace

HeroPerkSkill* HeroPerkConfigNinjaAdditionalCritDamage::ApplyHeroPerk(engine::GameObject& hero) const {
  PerkHero owner;
  // Cache comes first, because IsDecider and PerkLevel answer for the hero it was given.
  owner.Cache(hero, false);
  if (owner.IsDecider()) NinjaAddCritPerk(hero, GetFullDamage(owner.PerkLevel(2)));
  return nullptr;
}

HeroPerkSkill* HeroPerkConfigNinjaAdditionalCritDamage::ApplyHeroPerkForBot(engine::GameObject& hero) const {
  PerkHero owner;
  owner.Cache(hero, true);
  NinjaAddCritPerk(hero, GetFullDamage(owner.PerkLevel(2)));
  return nullptr;
}

int HeroPerkConfigNinjaAdditionalCritDamage::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigNinjaAdditionalCritDamage::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigNinjaAdditionalCritDamage::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigNinjaAdditionalCritDamage::AfterRead(const engine::DataReader& reader) const {
  // Called by hand, as this AfterRead would otherwise replace the base checks.
  HeroStartPerk::AfterRead(reader);
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
}

}  // namespace perks
