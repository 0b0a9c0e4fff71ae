#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Value.h"
#include "realtime/Op.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace net {

// Replaces a master that fell silent: the master beats (event 11) every 0.2 s; after 2 s without a
// beat a client claims mastership in a room of two, or opens an election (events 12 and 13).
class MasterElections : public PhotonCallbacks {
 public:
  static constexpr std::uint8_t kHeartbeatEvent = realtime::kMasterBeatEvent;
  static constexpr std::uint8_t kStartElectionsEvent = 12;
  static constexpr std::uint8_t kCandidateEvent = 13;


  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  void OnJoinedLobby() override;

  void OnRaisedEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender);
  bool isElections() const { return isElections_; }
  float requestTime() const { return requestTime_; }
  std::int32_t electionsMaster() const { return electionsMaster_; }

 private:
  engine::Routine MasterHearthBeat();
  engine::Routine Elections();
  void OnMasterHearthBeat();
  void StartMasterElections();
  void OnMasterElections(const engine::Value& content, std::int32_t sender);
  void OnGetCandidate(const engine::Value& content);
  void ResetElections();
  void OnMasterChanged(const realtime::RoomPlayer& newMaster);
  // The candidate with the most votes; ties go to the lowest actor number. 0 when none.
  std::int32_t Winner() const;

  float requestTime_ = 3.0f;
  bool isFirstBeatGet_ = false;
  engine::Coroutine masterHearthBeat_;
  engine::Coroutine elections_;
  bool isElections_ = false;
  std::int32_t electionsMaster_ = 0;
  double startElectionsTime_ = 0;
  std::vector<std::pair<std::int32_t, int>> candidates_;  // actor, votes; first-vote order
  float lastTimeMasterChage_ = 0;
  float updateTime_ = 0;
  float lastMasterAnswer_ = 0;
  std::uint64_t eventHandler_ = 0;
  bool registered_ = false;
  core::Subscriptions subs_;
};

}  // namespace net
