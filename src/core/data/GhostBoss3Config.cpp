/*
 * Turns the boss's data into stats, which ApplyConfig then installs as variables of a behaviour
 * tree.
 */
#include "src/core/data/GhostBoss3Config.h"

#include "engine/DataAssets.h"

namespace core {

void GhostBoss3Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void GhostBoss3Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBoss3ConfigData>(); }

}  // namespace core
