/*
 * Loads the level-up tables from their data file and answers the look-ups into the blessing lists,
 * by world or by effect name.
 */
#include "src/perks/LevelUpTables.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/core/data/GameEffect.h"

namespace perks {

const LevelUpTables& LevelUpTables::Get() { return engine::DataAssets::Load<LevelUpTables>("heroes/GameEffectsMap.json"); }

const std::vector<core::LevelUpEffect>& LevelUpTables::BlessingsOf(int world) const {
  static const std::vector<core::LevelUpEffect> kNone;
  if (blessings.empty()) return kNone;
  const std::size_t last = blessings.size() - 1;
  // With three lists, world 5 gives min(5, 2) = 2 and world -1 gives 0. The sign is tested before
  // the cast, because a negative int turned into size_t becomes huge and would pick the last list.
  const std::size_t index = world < 0 ? 0 : std::min(static_cast<std::size_t>(world), last);
  return blessings[index].levlUpEffects;
}

const core::LevelUpEffect* LevelUpTables::FindBlessing(const std::string& effectName) const {
  for (const core::GameEffectsMap& list : blessings) {
    for (const core::LevelUpEffect& entry : list.levlUpEffects) {
      if (entry.stats && entry.stats->effectName == effectName) return &entry;
    }
  }
  return nullptr;
}

void LevelUpTables::AfterRead(const engine::DataReader& reader) const {
  if (!heal.stats) reader.Child("heal").Fail("stats", "the heal blessing names its effect");
}

}  // namespace perks
