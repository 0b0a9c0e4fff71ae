#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Value.h"
#include "src/net/connection/PhotonCallbacks.h"
#include "src/net/master/ChangeMasterReason.h"
#include "src/net/master/PlayerNetworkStats.h"

namespace net {

// Keeps the room's master healthy from the master's side: every client reports its network
// statistics (event 10); the master hands over after repeated bad self-checks, before it pauses or
// leaves, and when the master drops out, the successor the service named hands over to the best
// remaining client. The network statistics overlay, while shown, gets the table every frame.
class MasterChanger : public PhotonCallbacks {
 public:
  static constexpr std::uint8_t kNetworkStatsEvent = 10;
  using StatsTable = std::vector<std::pair<std::int32_t, PlayerNetworkStats>>;  // by actor, insertion order


  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void SetNextMaster();
  void SetPlayerInPause(const realtime::RoomPlayer& player, bool isPaused);
  // The actor this client votes for in an election.
  std::int32_t GetCandidate() const;
  const StatsTable& playersNetworkStats() const { return playersNetworkStats_; }
  int failCheckingCount() const { return failCheckingCount_; }
  // The best-scored player and why; nullopt in an empty room.
  std::optional<std::pair<std::int32_t, ChangeMasterReason>> GetBestMasterCondidate() const;
  void OnUpdateNetworkStats(std::uint8_t code, const engine::Value& content, std::int32_t sender);

  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  void OnJoinedLobby() override;
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) override;

 private:
  engine::Routine UpdatePlayerStatistic();
  engine::Routine HandOverAfterSwitch(std::int32_t best);
  void CheckNecessityToChangeMaster();
  void ChangeMasterClientifAvailble(bool useChangeThreshold);
  const PlayerNetworkStats* Find(std::int32_t actor) const;
  PlayerNetworkStats* Find(std::int32_t actor);

  StatsTable playersNetworkStats_;
  int failCheckingCount_ = 0;
  float lastTimeMasterChange_ = 0;
  int doneFrames_ = 0;
  int lastPacketsLost_ = 0;
  engine::Coroutine updatingStatistic_;
  std::uint64_t eventHandler_ = 0;
  bool registered_ = false;
};

}  // namespace net
