/*
 * Looks up a stat buff by name and puts an adjusted copy of it on a hero. Give takes a reference,
 * so callers must check Find's result for null first.
 */
#include "src/perks/PerkBoost.h"

#include "engine/Log.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"

namespace perks {

const effects::ChangeBaseParamsBuff* PerkBoost::Find(const std::string& perkName, const std::string& buffName) {
  // The cast also gives null for a buff of another type, which is logged like a missing name.
  const auto* asset = dynamic_cast<const effects::ChangeBaseParamsBuff*>(effects::BuffAssets::Get().Find(buffName));
  if (!asset) engine::Log::Error("perk " + perkName + ": no stat buff \"" + buffName + "\"");
  return asset;
}

void PerkBoost::Give(engine::GameObject& hero, const effects::ChangeBaseParamsBuff& asset, float duration,
                     const std::string& icon, float speedAdd, float castSpeedAdd) {
  // Changing a copy leaves the asset's own numbers intact for its next use.
  effects::ChangeBaseParamsBuff boost(asset);
  boost.duration = duration;
  boost.icon = icon;
  boost.speedAdd = speedAdd;
  boost.castSpeedAdd = castSpeedAdd;
  effects::BuffBase::AddBuff(boost, hero, &hero, &hero);
}

}  // namespace perks
