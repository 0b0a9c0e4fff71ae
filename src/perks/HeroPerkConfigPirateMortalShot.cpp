/*
 * Derives the shot's damage and stat line from the perk level, and finds the buff asset that the
 * boost uses.
 */
#include "src/perks/HeroPerkConfigPirateMortalShot.h"

#include "src/perks/PerkBoost.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigPirateMortalShot::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigPirateMortalShot::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigPirateMortalShot::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

// Looks the asset up on each call and keeps no pointer; the result can be null, so test it before
// use.
const effects::ChangeBaseParamsBuff* HeroPerkConfigPirateMortalShot::BoostBuff() const { return PerkBoost::Find(name, buff); }

}  // namespace perks
