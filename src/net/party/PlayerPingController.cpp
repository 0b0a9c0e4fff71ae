/*
 * Counts missed presence checks in a row for party members and acts once a count passes
 * maxRejects_. The count is fed either by polling the desktop store (PingOthers, PingLeader) or by
 * timers that add a miss each period while incoming chat pings set it back to zero. Both ways end
 * in UpdatePlayerRejects or UpdateLeaderRejects, which call on PlayersGroupController. The loops
 * run only while that controller reports a party.
 */
#include "src/net/party/PlayerPingController.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/FriendListController.h"

namespace net {

bool PlayerPingController::InGroup() {
  const PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get();
  return group && group->isPlayerInGroup();
}

bool PlayerPingController::GetIsPlayerInCurrentApp(services::DesktopStore::UserId id) {
  const services::DesktopStore& store = services::DesktopStore::Get();
  const std::uint64_t playing = store.GetFriendGamePlayed(id);
  // Zero stands for no game, so it is ruled out before the comparison with this game's id.
  return playing != 0 && playing == store.appId();
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait. Store ids are looked up once, so a changed member list needs a new
// start.
engine::Routine PlayerPingController::PingOthers(std::vector<std::string> members, float period) {
  social::FriendListController* friendsList = engine::Singleton<social::FriendListController>::Get();
  const auto ids = friendsList ? friendsList->GetPlayersSteamId(members) : std::nullopt;
  if (!ids || ids->empty()) co_return;
  while (InGroup()) {
    for (const auto& [name, id] : *ids) {
      UpdatePlayerRejects(name, GetIsPlayerInCurrentApp(id) ? 0 : GetRejectCount(name) + 1);
    }
    co_await engine::WaitForSeconds{period};
  }
}

engine::Routine PlayerPingController::PingLeader(std::string leader, float period) {
  social::FriendListController* friendsList = engine::Singleton<social::FriendListController>::Get();
  const auto ids = friendsList ? friendsList->GetPlayersSteamId({leader}) : std::nullopt;
  if (!ids || ids->empty()) co_return;
  while (InGroup()) {
    const services::DesktopStore::UserId* id = nullptr;
    for (const auto& [name, storeId] : *ids) {
      if (name == leader) id = &storeId;
    }
    if (!id) {
      engine::Log::Error("element not exist");
      co_return;
    }
    UpdateLeaderRejects(leader, GetIsPlayerInCurrentApp(*id) ? 0 : GetRejectCount(leader) + 1);
    co_await engine::WaitForSeconds{period};
  }
}

void PlayerPingController::PingOthersNoSteam(const std::vector<std::string>& members, float period) {
  leadersPing = StartCoroutine(PingLeaderInChat(members, period));
}

engine::Routine PlayerPingController::PingLeaderInChat(std::vector<std::string> members, float period) {
  while (true) {
    // Waiting first gives members a full period to answer. With a period of 10 s, a silent member
    // goes from 0 to 6 misses and passes the limit of 5 after 60 s.
    co_await engine::WaitForSeconds{period};
    if (!InGroup()) co_return;
    for (const std::string& name : members) UpdatePlayerRejects(name, GetRejectCount(name) + 1);
  }
}

void PlayerPingController::PingLeaderNoSteam(const std::string& leader, float period) {
  othersPing = StartCoroutine(StartWaitingLeaderTimer(leader, period));
}

engine::Routine PlayerPingController::StartWaitingLeaderTimer(std::string leader, float period) {
  while (InGroup()) {
    co_await engine::WaitForSeconds{period};
    UpdateLeaderRejects(leader, GetRejectCount(leader) + 1);
  }
}

void PlayerPingController::UpdateLeaderRejects(const std::string& name, int count) {
  playersRejects[name] = count;
  // Five misses are still tolerated; the sixth in a row makes the player leave the party.
  if (count <= maxRejects_) return;
  if (PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get()) group->LeaveGroup();
  StopPing();
}

void PlayerPingController::UpdatePlayerRejects(const std::string& name, int count) {
  playersRejects[name] = count;
  if (count <= maxRejects_) return;
  if (PlayersGroupController* group = engine::Singleton<PlayersGroupController>::Get()) group->KickPlayer(name);
  // Ends the chat timers for the whole party, not just for this member.
  StopPing();
  std::erase(curPlayers, name);
}

int PlayerPingController::GetRejectCount(const std::string& name) const {
  // Uses find rather than operator[], so asking about an unknown name adds no entry.
  auto it = playersRejects.find(name);
  return it == playersRejects.end() ? 0 : it->second;
}

// Reaches only the two chat timers, whose handles are kept here; the store polling loops end when
// InGroup turns false. The miss counts survive, and ResetController is what clears them.
void PlayerPingController::StopPing() {
  if (leadersPing) StopCoroutine(leadersPing);
  if (othersPing) StopCoroutine(othersPing);
  leadersPing = {};
  othersPing = {};
}

void PlayerPingController::ResetController() {
  playersRejects.clear();
  curPlayers.clear();
  StopPing();
}

}  // namespace net
