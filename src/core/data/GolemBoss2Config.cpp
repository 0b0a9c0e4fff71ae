#include "src/core/data/GolemBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void GolemBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
  // The tree names these differently from the stats.
  WriteVariable(tree, TreeWrite::install, "projectileRicochetDamage", stats.ricochetProjectileDamage);
}

void GolemBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<GolemBoss2ConfigData>(); }

}  // namespace core
