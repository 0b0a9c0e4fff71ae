/*
 * Loads the boss's stats in one read and installs the TreeVar ones, projectileDamage and the cast
 * switches, in a tree.
 */
#include "src/core/data/GolemBossOneHandConfig.h"

#include "engine/DataAssets.h"

namespace core {

void GolemBossOneHandConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void GolemBossOneHandConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBossOneHandConfigData>(); }

}  // namespace core
