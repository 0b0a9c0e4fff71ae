#include "src/perks/LevelUpTables.h"

#include "engine/DataAssets.h"

namespace perks {

const LevelUpTables& LevelUpTables::Get() { return engine::DataAssets::Load<LevelUpTables>("heroes/GameEffectsMap.json"); }

void LevelUpTables::AfterRead(const engine::DataReader& reader) const {
  if (!heal.stats) reader.Child("heal").Fail("stats", "the heal blessing names its effect");
}

}  // namespace perks
