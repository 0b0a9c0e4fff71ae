#include "src/core/data/GolemBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void GolemBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
  // The tree names these differently from the stats.
  WriteVariable(tree, TreeWrite::install, "projectileRicochetDamage", stats.ricochetProjectileDamage);
}

void GolemBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBossConfigData>(); }

}  // namespace core
