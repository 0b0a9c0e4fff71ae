#include "src/core/data/CrabBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void CrabBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void CrabBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<CrabBoss2ConfigData>(); }

}  // namespace core
