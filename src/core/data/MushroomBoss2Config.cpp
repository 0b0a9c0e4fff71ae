/*
 * Reads the boss's stats as one struct and hands them to WriteTreeVariables in assign mode for its
 * behaviour tree.
 */
#include "src/core/data/MushroomBoss2Config.h"

#include "engine/DataAssets.h"

namespace core {

void MushroomBoss2Config::ApplyConfig(engine::bt::BehaviourTree& tree) const {
  WriteTreeVariables(tree, TreeWrite::assign, stats);
}

void MushroomBoss2Config::ReadStats(const engine::DataReader& reader) { stats = reader.As<MushroomBoss2ConfigData>(); }

}  // namespace core
