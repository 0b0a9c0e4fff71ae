/*
 * Reads the second wasp boss's stats and installs them in its behaviour tree through the field
 * table alone.
 */
#include "src/core/data/WaspBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void WaspBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::install, stats);
}

void WaspBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<WaspBoss2ConfigData>(); }

}  // namespace core
