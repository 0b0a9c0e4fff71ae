/*
 * Copies the boss's stats out of its data, then writes those marked TreeVar into a behaviour tree.
 */
#include "src/core/data/GhostBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void GhostBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void GhostBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GhostBoss2ConfigData>(); }

}  // namespace core
