/*
 * Computes the retribution damage for a perk level, words it for the player and resolves the
 * blast's effect asset by name. The asset is looked up anew at each call and is not kept here.
 */
#include "src/perks/HeroPerkConfigAngelRetribution.h"

#include "engine/Log.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/RetributionExplosionEffect.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigAngelRetribution::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigAngelRetribution::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigAngelRetribution::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

const effects::RetributionExplosionEffect* HeroPerkConfigAngelRetribution::RetributionEffect() const {
  // The cast gives null for an effect of another type as well as for a name that is not found, so
  // both cases end in the same log line.
  const auto* effect =
      dynamic_cast<const effects::RetributionExplosionEffect*>(effects::GameEffects::Get().Find(retributionEffect));
  if (!effect) engine::Log::Error("perk " + name + ": no retribution blast \"" + retributionEffect + "\"");
  // May be null after the error is logged, so a caller has to check it before use.
  return effect;
}

}  // namespace perks
