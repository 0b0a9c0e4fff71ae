/*
 * Reads the wasp boss's stats and installs them in its behaviour tree, with no variable written by
 * hand.
 */
#include "src/core/data/WaspBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void WaspBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void WaspBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<WaspBossConfigData>(); }

}  // namespace core
