/*
 * Reads the boss's stats and hands them to its behaviour tree.
 */
#include "src/core/data/SpiderBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void SpiderBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  // Covers the stats whose names the tree shares; the two jump flags follow by hand, because a
  // write by field name would miss them.
  WriteTreeVariables(tree, TreeWrite::assign, stats);
  // The tree names these differently from the stats.
  WriteVariable(tree, TreeWrite::assign, "castProjectiles", stats.castJumpProjectiles);
  WriteVariable(tree, TreeWrite::assign, "castProjectiles2", stats.castJumpProjectiles2);
}

void SpiderBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<SpiderBoss2ConfigData>(); }

}  // namespace core
