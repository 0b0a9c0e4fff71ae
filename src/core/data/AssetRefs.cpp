/*
 * Turns asset names met in data files into pointers to catalogue entries. Each converter passes
 * ReadRef a lookup by name, and that lookup fetches its catalogue with Get() when it runs, while
 * the referring file is still being read. Two catalogues whose files name each other therefore
 * cannot both resolve through these converters; one side has to keep the name and look it up
 * later.
 */
#include "src/core/data/AssetRefs.h"

#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/BossConfigs.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/ItemProgressLists.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/SkillDescriptions.h"

namespace core {

const effects::GameEffect* ReadEffectRef(const engine::DataReader& value) {
  return ReadRef<effects::GameEffect>(value, [](const std::string& n) { return effects::GameEffects::Get().Find(n); });
}

const Item* ReadItemRef(const engine::DataReader& value) {
  return ReadRef<Item>(value, [](const std::string& n) { return ItemsMap::Get().GetByName(n); });
}

const ItemProgressList* ReadItemProgressRef(const engine::DataReader& value) {
  return ReadRef<ItemProgressList>(value, [](const std::string& n) { return ItemProgressLists::Get().Find(n); });
}

const skills::SkillDescription* ReadSkillRef(const engine::DataReader& value) {
  return ReadRef<skills::SkillDescription>(
      value, [](const std::string& n) { return skills::SkillDescriptions::Get().Find(n); });
}

// Searches the same catalogue as ReadSkillRef, but through FindProjectile, which gives the
// narrower projectile type without a cast here.
const skills::CastProjectileSkillDescription* ReadProjectileSkillRef(const engine::DataReader& value) {
  return ReadRef<skills::CastProjectileSkillDescription>(
      value, [](const std::string& n) { return skills::SkillDescriptions::Get().FindProjectile(n); });
}

const BossConfig* ReadBossConfigRef(const engine::DataReader& value) {
  return ReadRef<BossConfig>(value, [](const std::string& n) { return BossConfigs::Get().Find(n); });
}

}  // namespace core
