/*
 * Shares connection statistics between the players of a room and moves the master role to a better
 * connected one. A coroutine started on joining the lobby broadcasts the local numbers at a fixed
 * interval, and the event handler collects every player's report in playersNetworkStats_. When the
 * local player is master, each round also checks its own record, and enough failed checks lead to
 * a ranking of the players and perhaps a handover. Awake must have registered the instance, or the
 * updates and the lobby callback do nothing. Departures and explicit requests for a next master
 * use the same table.
 */
#include "src/net/master/MasterChanger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/PhotonData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"

namespace net {
namespace {

// Serves both as the limit below which a master fails its check and as the entry limit for
// candidates.
constexpr float kMinMasterGrade = 3.0f;
constexpr float kMaxReportedGrade = 5.0f;

// Falls back to the actor number when the player is no longer in the room, so log lines stay
// usable.
std::string ChangerPlayerName(std::int32_t actor) {
  const realtime::RoomPlayer* p = realtime::RealtimeClient::Get().FindPlayer(actor);
  return p ? p->nickName : std::to_string(actor);
}

// Reported counts from other players: negative or oversized values are cut to the field's range.
std::int16_t ReportedCount(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, 0, std::numeric_limits<std::int16_t>::max()));
}

// Non-finite values must be caught before the clamp: NaN would pass through it, and since NaN < 3
// is false, such a player would meet the grade limit. A reported 7 becomes 5, infinity becomes 0.
float ReportedGrade(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, kMaxReportedGrade) : 0.0f; }

float SecondsSinceStart() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

void MasterChanger::Awake() {
  auto& remembered = engine::Singleton<MasterChanger>::Remembered();
  if (remembered && remembered.get() != this) return;  // the copy of a later pass through the loading scene stays inert
  remembered = this;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Every player reports its own statistics, which are kept under the sender's actor number.
  client.DeclareEvent(kNetworkStatsEvent, engine::Sender::Anyone());
  eventHandler_ = client.AddEventHandler(
      [this](std::uint8_t code, const engine::Value& content, std::int32_t sender) {
        OnUpdateNetworkStats(code, content, sender);
      });
  // Set on the remembered instance only; Update, OnJoinedLobby and OnDestroy test it, which is
  // what keeps a second copy inert.
  registered_ = true;
}

void MasterChanger::OnDestroy() {
  // A copy that stayed inert has no handler of its own to remove.
  if (!registered_) return;
  realtime::RealtimeClient::Get().RemoveEventHandler(eventHandler_);
  registered_ = false;
}

void MasterChanger::Update() {
  if (!registered_) return;
  ++doneFrames_;
  hud::PhotonStatisticPanel* overlay = hud::PhotonStatisticPanel::Get();
  if (overlay && overlay->isShown() && realtime::RealtimeClient::Get().inRoom()) overlay->UpdatePlayerStats(playersNetworkStats_);
}

void MasterChanger::OnJoinedLobby() {
  if (!registered_) return;
  doneFrames_ = 0;
  playersNetworkStats_.clear();
  // The routine loops for good and waits while outside a room, so a later lobby join must not
  // start a second one, which would double the reports.
  if (!updatingStatistic_) updatingStatistic_ = StartCoroutine(UpdatePlayerStatistic());
}

// Sends one report per round. The element order and types (ping, frames, resends as int32, then a
// float grade) must match what OnUpdateNetworkStats unpacks, because it drops a report that
// differs.
engine::Routine MasterChanger::UpdatePlayerStatistic() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  while (true) {
    if (!client.inRoom()) {
      co_await engine::WaitForSeconds{1.0f};
      continue;
    }
    // The client's counter is cumulative, so the report carries the difference: 12 then 15 gives
    // 3. If the counter falls, as from 15 to 2, the round reports 0 and 2 becomes the new base.
    const int resent = client.resentReliableCommands();
    const int newResends = resent > lastPacketsLost_ ? resent - lastPacketsLost_ : 0;
    lastPacketsLost_ = resent;
    const PlayerConnectionProblemsData* record = engine::Singleton<PlayerConnectionProblemsData>::Get();
    const float grade = record ? record->grade() : 5.0f;
    // The receiver group includes the sender, so the local player's own record is also filled
    // through the event handler. The second value is the number of frames since the previous
    // report, not a rate: at 60 frames a second a two-second interval sends about 120, so the fps
    // limits in PhotonData depend on updatePlayersTime.
    client.RaiseEvent(kNetworkStatsEvent,
                      engine::ValueArray{static_cast<std::int32_t>(client.averageRoundTripTime()),
                                         static_cast<std::int32_t>(doneFrames_),
                                         static_cast<std::int32_t>(newResends), grade},
                      true, realtime::ReceiverGroup::All);
    if (client.isMasterClient()) CheckNecessityToChangeMaster();
    doneFrames_ = 0;
    co_await engine::WaitForSeconds{core::PhotonData::Get().updatePlayersTime};
  }
}

// The pointer leads into playersNetworkStats_, so use it before entries are added or erased.
const PlayerNetworkStats* MasterChanger::Find(std::int32_t actor) const {
  for (const auto& [a, stats] : playersNetworkStats_) {
    if (a == actor) return &stats;
  }
  return nullptr;
}

// Dropping const is allowed here because this object is itself not const.
PlayerNetworkStats* MasterChanger::Find(std::int32_t actor) {
  return const_cast<PlayerNetworkStats*>(static_cast<const MasterChanger*>(this)->Find(actor));
}

void MasterChanger::OnUpdateNetworkStats(std::uint8_t code, const engine::Value& content, std::int32_t sender) {
  if (code != kNetworkStatsEvent) return;
  const engine::ValueArray* values = content.as<engine::ValueArray>();
  // A report with another length or a mistyped element is ignored as a whole, so a record is never
  // half updated.
  if (!values || values->size() != 4) return;
  const auto* ping = (*values)[0].as<std::int32_t>();
  const auto* fps = (*values)[1].as<std::int32_t>();
  const auto* lost = (*values)[2].as<std::int32_t>();
  const auto* grade = (*values)[3].as<float>();
  if (!ping || !fps || !lost || !grade) return;

  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.FindPlayer(sender)) {
    engine::Log::Info("Player with ID: " + std::to_string(sender) + " is not found in room");
  } else if (PlayerNetworkStats* stats = Find(sender)) {
    stats->ping = ReportedCount(*ping);
    stats->fps = ReportedCount(*fps);
    stats->packetsLost = ReportedCount(*lost);
    // The running total grows by the new resends, and a report without any takes 10 off, down to 0
    // at the lowest. So 25 with 3 resends becomes 28, and three quiet reports then bring 18, 8 and
    // 0. Old losses fade instead of counting against a player for the whole session.
    const std::int64_t total = stats->totalPacketsLost + (stats->packetsLost != 0 ? stats->packetsLost : -10);
    stats->totalPacketsLost =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    stats->grade = ReportedGrade(*grade);
  } else {
    PlayerNetworkStats fresh;
    fresh.ping = ReportedCount(*ping);
    fresh.fps = ReportedCount(*fps);
    fresh.packetsLost = ReportedCount(*lost);
    fresh.totalPacketsLost = fresh.packetsLost;
    fresh.grade = ReportedGrade(*grade);
    playersNetworkStats_.emplace_back(sender, fresh);
  }
  // Players who left are dropped here, when the next well-formed report arrives, and not at the
  // moment they leave. It comes last because erasing could invalidate the record pointer used
  // above.
  std::erase_if(playersNetworkStats_, [&client](const auto& entry) { return client.FindPlayer(entry.first) == nullptr; });
}

void MasterChanger::CheckNecessityToChangeMaster() {
  const PlayerNetworkStats* local = Find(realtime::RealtimeClient::Get().localActorNumber());
  // Until the first own report has come back there is nothing to judge, and the round does not
  // count as failed.
  if (!local) return;
  const core::PhotonData& tuning = core::PhotonData::Get();
  const bool pingOk = local->ping <= tuning.minPingToChange;
  const bool fpsOk = local->fps >= tuning.minFpsToChange;
  const bool lostOk = local->packetsLost <= tuning.minPacketsLostToChange;
  const bool gradeOk = local->grade >= kMinMasterGrade;
  if (!(pingOk && fpsOk && gradeOk && lostOk)) {
    if (!pingOk) engine::Log::Info("Too high ping: " + std::to_string(local->ping));
    if (!fpsOk) engine::Log::Info("Too low fps: " + std::to_string(local->fps));
    if (!lostOk) engine::Log::Info("Too much packets lost: " + std::to_string(local->packetsLost));
    if (!gradeOk) engine::Log::Info("Too low grade: " + engine::ToString(local->grade));
    // One round adds one failure however many limits it misses. A good round leaves the count as
    // it is: with a maximum of 3, the rounds bad, good, bad, bad trigger the attempt on the
    // fourth.
    ++failCheckingCount_;
  }
  if (failCheckingCount_ >= tuning.maxfailCheckingCount) {
    // Cleared before the attempt, so when the change is turned down, a full new set of failures
    // must pass before the next try.
    failCheckingCount_ = 0;
    ChangeMasterClientifAvailble(true);
  }
}

// Ranks the players by ping, keeps the leading ones that meet the limits, and scores those by ping
// and by total packets lost. With nobody qualified the first in ping order is returned with the
// reason ping. The result can be the local player, so callers must test for that.
std::optional<std::pair<std::int32_t, ChangeMasterReason>> MasterChanger::GetBestMasterCondidate() const {
  const auto& players = realtime::RealtimeClient::Get().players();
  if (players.empty()) return std::nullopt;
  std::vector<std::int32_t> sorted;
  for (const auto& p : players) sorted.push_back(p.actorNumber);
  // no record last, paused last, then the given key ascending
  auto orderBy = [this](auto key) {
    return [this, key](std::int32_t a, std::int32_t b) {
      const PlayerNetworkStats* sa = Find(a);
      const PlayerNetworkStats* sb = Find(b);
      // Two players without records compare as equal, which keeps the ordering valid for the sort.
      if (!sa || !sb) return sa && !sb;
      if (sa->isInPause != sb->isInPause) return !sa->isInPause;
      return key(*sa) < key(*sb);
    };
  };
  std::stable_sort(sorted.begin(), sorted.end(), orderBy([](const PlayerNetworkStats& s) { return s.ping; }));

  const core::PhotonData& tuning = core::PhotonData::Get();
  std::vector<std::int32_t> qualified;
  for (std::int32_t actor : sorted) {
    const PlayerNetworkStats* s = Find(actor);
    // Stops at the first player who misses a limit, so those with higher ping behind that player
    // are not considered either.
    if (!s || s->grade < kMinMasterGrade || s->fps <= tuning.minFpsToMasterChoose || s->isInPause) break;
    qualified.push_back(actor);
  }
  if (qualified.empty()) return std::make_pair(sorted.front(), ChangeMasterReason::ping);

  std::vector<std::pair<std::int32_t, int>> scores;
  // Ping order gives 2, 1, 0, -1 and so on; packet order below adds 4, 2, 0, -2, so it weighs
  // double. With ping order A, B, C and packet order C, A, B the scores are A 2+2=4, B 1+0=1 and C
  // 0+4=4.
  for (std::size_t i = 0; i < qualified.size(); ++i) scores.emplace_back(qualified[i], 2 - static_cast<int>(i));
  std::vector<std::int32_t> byPackets = qualified;
  std::stable_sort(byPackets.begin(), byPackets.end(),
                   orderBy([](const PlayerNetworkStats& s) { return s.totalPacketsLost; }));
  for (std::size_t i = 0; i < byPackets.size(); ++i) {
    for (auto& [actor, score] : scores) {
      if (actor == byPackets[i]) score += 4 - 2 * static_cast<int>(i);
    }
  }
  auto best = scores.front();
  for (const auto& entry : scores) {
    // Only a strictly higher score replaces the leader, so a tie such as A and C at 4 goes to the
    // one with the lower ping.
    if (entry.second > best.second) best = entry;
  }
  return std::make_pair(best.first, ChangeMasterReason::packetsLost);
}

void MasterChanger::ChangeMasterClientifAvailble(bool useChangeThreshold) {
  engine::Log::Info("Change master");
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Only the master can give the role away, and it needs somebody to give it to.
  if (!client.isMasterClient() || client.playerCount() < 2) return;
  const auto best = GetBestMasterCondidate();
  if (!best) return;
  const auto [candidate, reason] = *best;
  engine::Log::Info("best master candidate: " + ChangerPlayerName(candidate) + " reason: " + ChangeMasterReasonName(reason));
  const PlayerNetworkStats* masterStats = Find(client.localActorNumber());
  const PlayerNetworkStats* candidateStats = Find(candidate);
  const int masterPing = masterStats ? masterStats->ping : 0;
  const int candidatePing = candidateStats ? candidateStats->ping : 0;
  engine::Log::Info("candidate ping: " + std::to_string(candidatePing) + " cur master ping: " + std::to_string(masterPing));
  const float tuningPercent = core::PhotonData::Get().pingDifferencePercent;
  // The highest ping a candidate may have on the ping route: a master ping of 200 with a share of
  // 0.25 gives 150. The fraction is cut off.
  const int border = static_cast<int>(static_cast<float>(masterPing) - tuningPercent * static_cast<float>(masterPing));
  engine::Log::Info("ping border to change: " + std::to_string(border));
  if (candidate == client.localActorNumber()) return;
  // Ranked first while it lost no fewer packets than the master, the candidate is no better connected
  // on that count: only its ping may take mastership over, or every jitter of the link moves it.
  const bool losesFewer = reason == ChangeMasterReason::packetsLost && candidateStats && masterStats &&
                          candidateStats->totalPacketsLost < masterStats->totalPacketsLost;
  // The ping route has to pass the waiting time since the last switch, the border and, when asked
  // for, a minimum gain in milliseconds. A candidate with fewer lost packets skips all three.
  if (!losesFewer) {
    const core::PhotonData& tuning = core::PhotonData::Get();
    if (SecondsSinceStart() - lastTimeMasterChange_ < tuning.minTimeMasterChange) return;
    if (candidatePing > border) return;
    if (useChangeThreshold && masterPing - candidatePing < tuning.pingThresholdToChangeMaster) return;
    engine::Log::Info("Change master by ping to " + ChangerPlayerName(candidate));
  } else {
    engine::Log::Info("Change master by packets lost to " + ChangerPlayerName(candidate));
  }
  // Sending before the request flushes what was queued under the old master, and sending after it
  // gets the switch out without waiting for the next regular send.
  client.SendOutgoingCommands();
  client.SetMasterClient(candidate);
  client.SendOutgoingCommands();
}

// Gives the role away without the scoring or the limits of ChangeMasterClientifAvailble. With two
// known players it takes the next actor number; with more it prefers the lowest ping among the
// others who are not paused.
void MasterChanger::SetNextMaster() {
  engine::Log::Info("SetNextMaster");
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  client.SendOutgoingCommands();
  // the service's next player after the master by actor number, wrapping; none when alone
  std::int32_t next = 0;
  const auto& players = client.players();
  if (players.size() >= 2) {
    // Taking the first greater number relies on players() being ordered by actor number: with 1,
    // 3, 5 a master 3 is followed by 5, and a master 5 by 1.
    const std::int32_t master = client.masterActorNumber();
    auto after = std::find_if(players.begin(), players.end(), [master](const auto& p) { return p.actorNumber > master; });
    next = (after != players.end() ? *after : players.front()).actorNumber;
  }
  if (playersNetworkStats_.size() <= 1) return;
  if (playersNetworkStats_.size() == 2) {
    if (next != 0) client.SetMasterClient(next);
    return;
  }
  const std::int32_t local = client.localActorNumber();
  const std::pair<std::int32_t, PlayerNetworkStats>* choice = nullptr;
  for (const auto& entry : playersNetworkStats_) {
    if (entry.first == local || entry.second.isInPause) continue;
    if (!choice || std::make_pair(entry.second.ping, entry.second.fps) <
                       std::make_pair(choice->second.ping, choice->second.fps)) {
      choice = &entry;
    }
  }
  if (!choice) {
    // every other player is paused: the one paused longest
    for (const auto& entry : playersNetworkStats_) {
      if (entry.first == local) continue;
      if (!entry.second.isInPause) {
        choice = &entry;
        break;
      }
      // The smallest start time is the earliest pause; on equal times the later entry wins.
      if (!choice || entry.second.startPauseTime <= choice->second.startPauseTime) choice = &entry;
    }
  }
  if (!choice) return;
  engine::Log::Info("next master: " + ChangerPlayerName(choice->first));
  client.SetMasterClient(choice->first);
  client.SendOutgoingCommands();
}

void MasterChanger::OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // the left player is known to have been master; the service names its successor right after
  if (player.isLocal || !player.isMasterClient) return;
  const auto best = GetBestMasterCondidate();
  // Each remaining client works this out for itself. One that finds itself best starts nothing,
  // since the role has to be handed over by whichever client became master.
  if (best && best->first != client.localActorNumber()) StartCoroutine(HandOverAfterSwitch(best->first));
}

engine::Routine MasterChanger::HandOverAfterSwitch(std::int32_t best) {
  // The room takes a switch only from its master: the one the service chose hands the role to the
  // best-scored player, whom every client found alike.
  co_await engine::NextFrame{};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // On clients that did not become master the routine ends here without effect.
  if (client.isMasterClient()) client.SetMasterClient(best);
}

void MasterChanger::SetPlayerInPause(const realtime::RoomPlayer& player, bool isPaused) {
  engine::Log::Info(player.nickName + " is paused: " + (isPaused ? "True" : "False"));
  const double now = realtime::RealtimeClient::Get().time();
  if (PlayerNetworkStats* stats = Find(player.actorNumber)) {
    if (isPaused) stats->startPauseTime = now;
    stats->isInPause = isPaused;
    return;
  }
  // A pause can be announced before the player's first report. The record made here keeps the
  // flag, and later reports fill in the numbers without touching it.
  PlayerNetworkStats fresh;
  fresh.isInPause = isPaused;
  if (isPaused) fresh.startPauseTime = now;
  playersNetworkStats_.emplace_back(player.actorNumber, fresh);
}

// Picks the lowest ping among unpaused players other than the master, without grades or scores,
// and falls back to the local player when there is none.
std::int32_t MasterChanger::GetCandidate() const {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const std::pair<std::int32_t, PlayerNetworkStats>* choice = nullptr;
  for (const auto& entry : playersNetworkStats_) {
    if (entry.first == client.masterActorNumber() || entry.second.isInPause) continue;
    if (!choice || std::make_pair(entry.second.ping, entry.second.fps) <
                       std::make_pair(choice->second.ping, choice->second.fps)) {
      choice = &entry;
    }
  }
  return choice ? choice->first : client.localActorNumber();
}

void MasterChanger::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  // Noted for every switch, whoever caused it, so a client that has just become master also waits
  // minTimeMasterChange before passing the role on by ping.
  lastTimeMasterChange_ = SecondsSinceStart();
  engine::Log::Info("OnMasterClientSwitched: " + newMaster.nickName);
  core::GlobalEventManager::Get().GetEvent<MasterChangedEvent>().Publish(newMaster);
}

}  // namespace net
