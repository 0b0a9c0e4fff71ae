/*
 * Groups the numbers for room size, master change and reconnecting, read together from one data
 * file. Only maxPlayersInRoom must be given; the others keep the defaults written here when the
 * file leaves them out.
 */
#pragma once
#include <cstdint>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// Tuning of rooms and of the master-client hand-over (data/core/PhotonData.json).
struct PhotonData {
  // Eight bits hold at most 255. The field is required, so the 0 is not a default the file can
  // rely on.
  std::uint8_t maxPlayersInRoom = 0;
  int pingThresholdToChangeMaster = 25;
  float minTimeMasterChange = 20.0f;
  // Separate from minFpsToChange although both default to 15; setting one in the file leaves the
  // other alone.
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
  // The strings are the keys in the data file, so a key changes only together with the file,
  // including the lower-case f in maxfailCheckingCount.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("maxPlayersInRoom", &PhotonData::maxPlayersInRoom),
        engine::Opt("pingThresholdToChangeMaster", &PhotonData::pingThresholdToChangeMaster),
        engine::Opt("minTimeMasterChange", &PhotonData::minTimeMasterChange),
        engine::Opt("minFpsToMasterChoose", &PhotonData::minFpsToMasterChoose),
        engine::Opt("minFpsToChange", &PhotonData::minFpsToChange),
        engine::Opt("minPingToChange", &PhotonData::minPingToChange),
        engine::Opt("minPacketsLostToChange", &PhotonData::minPacketsLostToChange),
        engine::Opt("maxfailCheckingCount", &PhotonData::maxfailCheckingCount),
        engine::Opt("reconnectCount", &PhotonData::reconnectCount),
        engine::Opt("reconnectTryDelay", &PhotonData::reconnectTryDelay),
        engine::Opt("updatePlayersTime", &PhotonData::updatePlayersTime),
        engine::Opt("pingDifferencePercent", &PhotonData::pingDifferencePercent),
    };
  }
};

}  // namespace core
