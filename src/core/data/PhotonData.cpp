/*
 * Loads the room and connection tuning from its data file.
 */
#include "src/core/data/PhotonData.h"

#include "engine/DataAssets.h"

namespace core {

const PhotonData& PhotonData::Get() { return engine::DataAssets::Load<PhotonData>("core/PhotonData.json"); }

}  // namespace core
