/*
 * Checks the level-up table as it is read and keeps the lock flags in the network preferences,
 * where the three lock methods share one key format.
 */
#include "src/perks/GameEffectsMap.h"

#include "engine/DataAssets.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/perks/LevelUpTables.h"

namespace core {

using backend::NetworkPrefs;

namespace {
std::string EffectLockKey(const std::string& effectName) { return effectName + "_locked"; }
}  // namespace

const GameEffectsMap& GameEffectsMap::Get() { return perks::LevelUpTables::Get().full; }

void GameEffectsMap::AfterRead(const engine::DataReader& reader) const {
  const engine::DataReader list = reader.Child("levlUpEffects");
  for (std::size_t i = 0; i < levlUpEffects.size(); ++i) {
    // Reported through the entry's own index, so the failure names the row.
    if (!levlUpEffects[i].stats) list.At(i).Fail("stats", "a level-up effect names its effect");
  }
}

void GameEffectsMap::LockEffect(const std::string& effectName) {
  const std::string key = EffectLockKey(effectName);
  if (!NetworkPrefs::HasKey(key)) NetworkPrefs::SetInt(key, 1);
}

void GameEffectsMap::UnlockEffect(const std::string& effectName) {
  const std::string key = EffectLockKey(effectName);
  // A flag already at 0 is not written again. Once 0 is stored the key exists, so a later
  // LockEffect leaves the effect unlocked.
  if (!NetworkPrefs::HasKey(key) || NetworkPrefs::GetInt(key) == 1) NetworkPrefs::SetInt(key, 0);
}

bool GameEffectsMap::IsEffectLock(const std::string& effectName) {
  return NetworkPrefs::GetInt(EffectLockKey(effectName), 0) == 1;
}

}  // namespace core
