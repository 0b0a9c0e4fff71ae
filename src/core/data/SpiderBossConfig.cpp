/*
 * Copies the boss's stats into its behaviour tree in two steps: WriteTreeVariables handles the
 * table's fields, then three cast flags are written by hand.
 */
#include "src/core/data/SpiderBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void SpiderBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::assign, stats);
  // The tree names these differently from the stats.
  WriteVariable(tree, TreeWrite::assign, "castProjectiles", stats.castprojectilesAfterJump);
  WriteVariable(tree, TreeWrite::assign, "castProjectiles2", stats.castprojectilesAfterJump2);
  // castProjectiles3 takes the queue flag, not another after-jump one.
  WriteVariable(tree, TreeWrite::assign, "castProjectiles3", stats.castprojectilesQueue);
}

void SpiderBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<SpiderBossConfigData>(); }

}  // namespace core
