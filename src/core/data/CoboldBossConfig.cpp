#include "src/core/data/CoboldBossConfig.h"

#include "engine/DataAssets.h"

namespace core {

void CoboldBossConfig::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void CoboldBossConfig::ReadStats(const engine::DataReader& reader) { stats = reader.As<CoboldBossConfigData>(); }

}  // namespace core
