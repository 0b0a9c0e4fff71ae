/*
 * Turns a perk level into the zone's size and damage, which grow at different paces. Each total
 * has a matching next-step getter that must follow the same indexing, or the text would promise a
 * gain the next level does not give.
 */
#include "src/perks/HeroPerkConfigAngelJustice.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigAngelJustice::GetTotalAreaSize(int perkLevel) const {
  int size = baseAreaSize;
  // The entry index moves on at every second step: level 3 runs i = 0, 1, 2 and adds entries 0, 1
  // and 1.
  for (int i = 0; i < perkLevel; ++i) size += PerkLevels::Entry(addAreaSize, (i + 1) / 2);
  return size;
}

int HeroPerkConfigAngelJustice::GetFullDamage(int perkLevel) const {
  int damage = baseDamage;
  // Level 4 visits steps 1 and 3 and adds entries 0 and 1; level 1 visits none and keeps
  // baseDamage.
  for (int step = 1, k = 0; step < perkLevel; step += 2, ++k) damage += PerkLevels::Entry(addDamages, k);
  return damage;
}

int HeroPerkConfigAngelJustice::GetNextAreaSize(int perkLevel) const {
  // This is the term the loop in GetTotalAreaSize would add for i = perkLevel, so this level's
  // total plus it gives the next level's.
  return PerkLevels::Entry(addAreaSize, (perkLevel + 1) / 2);
}

int HeroPerkConfigAngelJustice::GetNextDamage(int perkLevel) const {
  // Level 3 gives entry 1, just what GetFullDamage adds on the way to level 4.
  return perkLevel % 2 == 1 ? PerkLevels::Entry(addDamages, perkLevel / 2) : 0;
}

std::vector<std::string> HeroPerkConfigAngelJustice::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  std::string damage = PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), 0, false);
  // An even step adds no damage, so the damage line shows no next step then.
  if (isShowAddValue && perkLevel % 2 == 1) damage += PerkStatLine::NextStep(GetNextDamage(perkLevel));
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkAreaSize", GetTotalAreaSize(perkLevel), GetNextAreaSize(perkLevel), isShowAddValue),
          damage};
}

}  // namespace perks
