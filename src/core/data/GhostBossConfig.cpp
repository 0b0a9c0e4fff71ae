/*
 * Reads the boss's stats as one struct and installs its TreeVar fields in a behaviour tree.
 */
#include "src/core/data/GhostBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void GhostBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void GhostBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBossConfigData>(); }

}  // namespace core
