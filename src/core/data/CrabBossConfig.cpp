#include "src/core/data/CrabBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void CrabBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void CrabBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<CrabBossConfigData>(); }

}  // namespace core
