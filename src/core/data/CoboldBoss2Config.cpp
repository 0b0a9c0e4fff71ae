#include "src/core/data/CoboldBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void CoboldBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void CoboldBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<CoboldBoss2ConfigData>(); }

}  // namespace core
