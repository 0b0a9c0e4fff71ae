/*
 * Loads the pool of random mutations from its one fixed data path.
 */
#include "src/core/data/MutationsDataBase.h"

#include "engine/DataAssets.h"

namespace core {

const MutationsDataBase& MutationsDataBase::Get() {
  return engine::DataAssets::Load<MutationsDataBase>("heroes/MutationsDataBase.json");
}

}  // namespace core
