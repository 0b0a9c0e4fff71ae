/*
 * Reads the boss's stats as one struct and hands them to WriteTreeVariables in assign mode for its
 * behaviour tree.
 */
#include "src/core/data/MushroomBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void MushroomBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::assign, stats);
}

void MushroomBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<MushroomBossConfigData>(); }

}  // namespace core
