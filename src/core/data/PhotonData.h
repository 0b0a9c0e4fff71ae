#pragma once
#include <cstdint>

namespace engine {
class DataReader;
}

namespace core {

// Tuning of rooms and of the master-client hand-over (data/core/PhotonData.json).
struct PhotonData {
  std::uint8_t maxPlayersInRoom = 0;
  int pingThresholdToChangeMaster = 25;
  float minTimeMasterChange = 20.0f;
  int minFpsToMasterChoose = 15;
  int minFpsToChange = 15;
  int minPingToChange = 100;
  int minPacketsLostToChange = 50;
  int maxfailCheckingCount = 3;
  int reconnectCount = 3;
  float reconnectTryDelay = 2.0f;
  float updatePlayersTime = 3.0f;
  float pingDifferencePercent = 0.1f;

  static const PhotonData& Get();
  static PhotonData FromData(const engine::DataReader& reader);
};

}  // namespace core
