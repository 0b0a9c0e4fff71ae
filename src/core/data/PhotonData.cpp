#include "src/core/data/PhotonData.h"

#include "engine/DataAssets.h"

namespace core {

const PhotonData& PhotonData::Get() { return engine::DataAssets::Load<PhotonData>("core/PhotonData.json"); }

PhotonData PhotonData::FromData(const engine::DataReader& reader) {
  PhotonData d;
  d.maxPlayersInRoom = reader.Required<std::uint8_t>("maxPlayersInRoom");
  d.pingThresholdToChangeMaster = reader.Optional("pingThresholdToChangeMaster", d.pingThresholdToChangeMaster);
  d.minTimeMasterChange = reader.Optional("minTimeMasterChange", d.minTimeMasterChange);
  d.minFpsToMasterChoose = reader.Optional("minFpsToMasterChoose", d.minFpsToMasterChoose);
  d.minFpsToChange = reader.Optional("minFpsToChange", d.minFpsToChange);
  d.minPingToChange = reader.Optional("minPingToChange", d.minPingToChange);
  d.minPacketsLostToChange = reader.Optional("minPacketsLostToChange", d.minPacketsLostToChange);
  d.maxfailCheckingCount = reader.Optional("maxfailCheckingCount", d.maxfailCheckingCount);
  d.reconnectCount = reader.Optional("reconnectCount", d.reconnectCount);
  d.reconnectTryDelay = reader.Optional("reconnectTryDelay", d.reconnectTryDelay);
  d.updatePlayersTime = reader.Optional("updatePlayersTime", d.updatePlayersTime);
  d.pingDifferencePercent = reader.Optional("pingDifferencePercent", d.pingDifferencePercent);
  return d;
}

}  // namespace core
