/*
 * Notices a silent master by a countdown and has the remaining clients vote for its successor.
 * Update runs requestTime_ down and a heartbeat refills it; when it runs out in a room of three or
 * more, StartMasterElections broadcasts a start time, OnMasterElections answers with a vote, and
 * OnGetCandidate tallies votes and starts the Elections coroutine. Only the client recorded in
 * electionsMaster_ asks for the winner to become master; the others just reset. Awake has to run
 * first, since it declares the events and registers the handler that feeds these steps.
 */
#include "src/net/master/MasterElections.h"

#include <algorithm>
#include <cmath>

#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/net/connection/NetworkNeighbours.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/master/MasterChanger.h"

namespace net {
namespace {

constexpr float kHeartbeatPeriod = 0.2f;
// Ten heartbeat periods (2.0 / 0.2), so a few late or lost beats do not count as a silent master.
constexpr float kHeartbeatWait = 2.0f;
constexpr float kAfterResetWait = 10.0f;
constexpr float kAfterResumeWait = 5.0f;
constexpr float kLobbyWait = 100.0f;
constexpr float kNoSwitchSeconds = 10.0f;
constexpr float kVoteCountingSeconds = 0.5f;
constexpr int kMaxActingRtt = 999;

float Now() { return engine::Time::realtimeSinceStartup(); }

std::string ElectionPlayerName(std::int32_t actor) {
  const realtime::RoomPlayer* p = realtime::RealtimeClient::Get().FindPlayer(actor);
  return p ? p->nickName : std::to_string(actor);
}

}  // namespace

void MasterElections::Awake() {
  engine::Singleton<MasterElections>::Remembered() = this;
  requestTime_ = kLobbyWait;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.DeclareEvent(kHeartbeatEvent, engine::Sender::Master());
  // Any player may open an election or vote: the content is checked as untrusted.
  client.DeclareEvent(kStartElectionsEvent, engine::Sender::Anyone());
  client.DeclareEvent(kCandidateEvent, engine::Sender::Anyone());
  // The handler captures this, so its id is kept for OnDestroy to remove it before the object goes
  // away.
  eventHandler_ = client.AddEventHandler(
      [this](std::uint8_t code, const engine::Value& content, std::int32_t sender) { OnRaisedEvent(code, content, sender); });
  subs_.Add<MasterChangedEvent>(this, &MasterElections::OnMasterChanged);
  registered_ = true;
}

void MasterElections::OnDestroy() {
  if (!registered_) return;
  realtime::RealtimeClient::Get().RemoveEventHandler(eventHandler_);
  registered_ = false;
}

void MasterElections::OnJoinedLobby() {
  // Update does not count down until the new room's master has been heard once, so joining alone
  // cannot open an election.
  isFirstBeatGet_ = false;
  requestTime_ = kLobbyWait;
  // The loop has no exit and carries on from room to room; a second start would double the beats.
  if (!masterHearthBeat_) masterHearthBeat_ = StartCoroutine(MasterHearthBeat());
}

// Each branch has to suspend, or the loop would hang the frame. A client that is not master looks
// again every frame, so its beats begin promptly once it becomes master.
engine::Routine MasterElections::MasterHearthBeat() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  while (true) {
    if (!client.inRoom()) {
      co_await engine::WaitForSeconds{1.0f};
    } else if (client.isMasterClient()) {
      client.RaiseEvent(kHeartbeatEvent, engine::ValueArray{}, true, realtime::ReceiverGroup::Others);
      co_await engine::WaitForSeconds{kHeartbeatPeriod};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

void MasterElections::OnRaisedEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  switch (code) {
    case kHeartbeatEvent:
      OnMasterHearthBeat();
      break;
    case kStartElectionsEvent:
      OnMasterElections(content, sender);
      break;
    case kCandidateEvent:
      OnGetCandidate(content);
      break;
    default:
      break;
  }
}

void MasterElections::OnMasterHearthBeat() {
  lastMasterAnswer_ = Now();
  isFirstBeatGet_ = true;
  requestTime_ = kHeartbeatWait;
}

void MasterElections::Update() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom() || !isFirstBeatGet_) return;
  if (!client.isMasterClient()) {
    requestTime_ -= engine::Time::deltaTime();
    // With too slow a round trip requestTime_ stays below zero and the test repeats next frame. It
    // repeats during an election too, where isElections_ keeps StartMasterElections from
    // broadcasting again.
    if (requestTime_ < 0.0f) {
      const bool rttOk = client.roundTripTime() <= kMaxActingRtt;
      if (client.players().size() >= 3) {
        if (rttOk) StartMasterElections();
      } else if (rttOk && !engine::Installed<NetworkNeighbours>::Get().IsPacketsLosting()) {
        // one claim per missing heartbeat, not one per frame
        client.RequestMasterClient(client.localActorNumber());
        requestTime_ = kHeartbeatWait;
      }
      const realtime::RoomPlayer* master = client.FindPlayer(client.masterActorNumber());
      if (master && master->isInactive) engine::Log::Info("Master is not active");
    }
  }
  // Stamped last, so the lag logged by StartMasterElections is the gap since the previous pass
  // through here.
  updateTime_ = Now();
}

void MasterElections::StartMasterElections() {
  // A client that is losing packets may have missed the beats itself, so it waits 10 s more
  // instead of calling an election.
  if (engine::Installed<NetworkNeighbours>::Get().IsPacketsLosting()) {
    requestTime_ = kAfterResetWait;
    return;
  }
  if (isElections_) return;
  isElections_ = true;
  engine::Log::Info("master answer time delay: " + std::to_string(Now() - lastMasterAnswer_));
  engine::Log::Info("Lag time: " + std::to_string(Now() - updateTime_));
  engine::Log::Info("Delta time: " + std::to_string(engine::Time::deltaTime()));
  engine::Log::Info("StartMasterElections");
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Carries the client's network time, not Now(), because receivers compare start times from
  // different senders. The sender must get its own event as well: electionsMaster_ is set only on
  // receipt.
  client.RaiseEvent(kStartElectionsEvent, client.time(), true, realtime::ReceiverGroup::All);
}

void MasterElections::OnMasterElections(const engine::Value& content, std::int32_t sender) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) return;
  const double* startTime = content.as<double>();
  // A stored NaN would never be replaced by the comparison below, and negative infinity would beat
  // any other start time.
  if (!startTime || !std::isfinite(*startTime)) return;
  engine::Log::Info("OnMasterElections");
  isElections_ = true;
  if (!client.FindPlayer(sender)) {
    engine::Log::Info("[Master elections] Player is not found in room");
    return;
  }
  engine::Log::Info("Master elections: " + ElectionPlayerName(sender));
  // The earliest request leads the election, whatever the order of arrival: with actor 4 at 105.2
  // and then actor 2 at 105.0, electionsMaster_ ends as 2. On equal times the first to arrive
  // stays.
  if (electionsMaster_ == 0 || *startTime < startElectionsTime_) {
    electionsMaster_ = sender;
    startElectionsTime_ = *startTime;
  }
  const MasterChanger* changer = engine::Singleton<MasterChanger>::Get();
  const std::int32_t candidate = changer ? changer->GetCandidate() : client.localActorNumber();
  engine::Log::Info("Candidate: " + ElectionPlayerName(candidate));
  client.RaiseEvent(kCandidateEvent, candidate, true, realtime::ReceiverGroup::All);
}

void MasterElections::OnGetCandidate(const engine::Value& content) {
  const std::int32_t* actor = content.as<std::int32_t>();
  if (!actor) return;
  // Zero means no master change has been seen yet. After a change at 100 s, votes are dropped
  // until 110 s, so mastership does not bounce between clients.
  if (Now() - lastTimeMasterChage_ < kNoSwitchSeconds && lastTimeMasterChage_ > 0.0f) {
    engine::Log::Info("last master change time < 10 secs");
    return;
  }
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) {
    engine::Log::Info("OnGetCandidate");
    ResetElections();
    return;
  }
  if (client.FindPlayer(*actor)) {
    engine::Log::Info("OnGetCandidate: " + ElectionPlayerName(*actor));
    auto entry = std::find_if(candidates_.begin(), candidates_.end(), [&](const auto& c) { return c.first == *actor; });
    if (entry == candidates_.end()) {
      candidates_.emplace_back(*actor, 1);
    } else {
      ++entry->second;
    }
  } else {
    engine::Log::Info("Get null candidate");
  }
  // The first vote to get this far opens the count, even one for an unknown actor; later votes
  // join the tally while it runs.
  if (!elections_) elections_ = StartCoroutine(Elections());
}

std::int32_t MasterElections::Winner() const {
  std::int32_t winner = 0;
  int votes = 0;
  for (const auto& [actor, count] : candidates_) {
    // With votes 7:2, 3:2, 5:1 in that order, 7 leads first, 3 then ties and takes over as the
    // lower number, and 5 falls short.
    if (count > votes || (count == votes && actor < winner)) {
      winner = actor;
      votes = count;
    }
  }
  return winner;
}

engine::Routine MasterElections::Elections() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const float until = Now() + kVoteCountingSeconds;
  // The size counts different candidates, not votes. In a room of four the wait ends early at
  // three candidates; when the votes agree, the half second ends it.
  while (static_cast<int>(candidates_.size()) < client.playerCount() - 1 && Now() < until) {
    co_await engine::NextFrame{};
  }
  const std::int32_t winner = Winner();
  if (electionsMaster_ != 0 && electionsMaster_ == client.localActorNumber() && winner != 0) {
    engine::Log::Info("Set candidate as master: " + ElectionPlayerName(winner));
    if (lastTimeMasterChage_ <= 0.0f || Now() - lastTimeMasterChage_ > kNoSwitchSeconds) {
      client.RequestMasterClient(winner);
    }
    elections_ = {};
    co_return;
  }
  // The handle is cleared first because ResetElections stops whatever coroutine it still holds,
  // which here would be this one.
  elections_ = {};
  ResetElections();
}

void MasterElections::ResetElections() {
  isElections_ = false;
  if (elections_) {
    StopCoroutine(elections_);
    elections_ = {};
  }
  electionsMaster_ = 0;
  startElectionsTime_ = 0;
  candidates_.clear();
  // Gives the next master 10 s to be heard; its first beat brings the countdown back to 2 s.
  requestTime_ = kAfterResetWait;
}

void MasterElections::OnMasterChanged(const realtime::RoomPlayer&) {
  // The 10 s limit in OnGetCandidate and Elections is measured from this stamp;
  // OnMasterClientSwitched resets the round without setting it.
  lastTimeMasterChage_ = Now();
  ResetElections();
}

void MasterElections::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  engine::Log::Info("Master change to " + newMaster.nickName);
  ResetElections();
}

void MasterElections::OnApplicationPause(bool paused) {
  // The countdown may have been almost spent before the pause; 5 s leaves time for a beat to
  // arrive before the master is judged silent.
  if (!paused) requestTime_ = kAfterResumeWait;
}

}  // namespace net
