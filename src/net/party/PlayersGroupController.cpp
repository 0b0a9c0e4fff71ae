/*
 * Holds the local player's party state and keeps the group panel and event listeners in step with
 * it. An invitation puts a name on waitingList, and OnJoinAccept or OnJoinReject takes it off; the
 * first accepted name turns a lone player into a party leader. Whenever no other member is left,
 * the paths lead back to SetSingleMode, the state of a player alone. OnLoginEvent has to run
 * before UpdateGroup or SetNewLeader, because both rely on the name it caches.
 */
#include "src/net/party/PlayersGroupController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesMap.h"
#include "src/net/party/PlayersGroupEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/PlayerName.h"

namespace net {

std::string PlayersGroupController::OwnName() { return social::PlayerName::GetName(); }

void PlayersGroupController::InvitePlayer(const std::string& name, int slotId) {
  if (!realtime::RealtimeClient::Get().inRoom()) {
    engine::Log::Error("Add player: " + name + " to group failed. You are not in room to invite players to group");
    return;
  }
  social::GroupPanelController* panel = engine::Singleton<social::GroupPanelController>::Get();
  // Without a panel the slot test is skipped and the invitation still goes on the waiting list.
  if (!isLeader_ || (panel && panel->IsSlotExists(name))) return;
  // Once a run has begun, the hub takes over the whole invitation, so nothing is added to
  // waitingList here.
  if (CitadelManager::isRunBegin()) {
    if (CitadelManager* hub = engine::Singleton<CitadelManager>::Get()) hub->LeaveRoomAndInvitePlayer(name, slotId, isPlayerInGroup_);
    return;
  }
  waitingList.push_back(name);
  if (panel) panel->AddPlayerWaitPanel(name, slotId);
}

void PlayersGroupController::OnJoinAccept(const std::string& name) {
  // The limit counts the others only: three names in players make a party of four with the local
  // player.
  if (name.empty() || std::find(players.begin(), players.end(), name) != players.end() ||
      playersCount() >= kMaxPlayers) {
    return;
  }
  // The first member founds the party, so leader name, channel and flag are set just once.
  if (players.empty()) {
    leaderName = OwnName();
    SetChatCanal("group of " + leaderName);
    isPlayerInGroup_ = true;
  }
  // Has to come before UpdateGroupPanel, which would find a party without mates and fall back to
  // single mode.
  players.push_back(name);
  UpdateGroupPanel();
  std::erase(waitingList, name);
}

void PlayersGroupController::OnJoinReject(const std::string& name) {
  if (social::GroupPanelController* panel = engine::Singleton<social::GroupPanelController>::Get()) panel->RemovePlayerWaitPanel(name);
  std::erase(waitingList, name);
}

void PlayersGroupController::SetSingleMode() {
  leaderName = OwnName();
  players.clear();
  isLeader_ = true;
  // Must be cleared before UpdateGroupPanel below; that method calls SetSingleMode for a party
  // without mates, and the two would otherwise call each other without end.
  isPlayerInGroup_ = false;
  SetChatCanal("group of " + leaderName);
  UpdateGroupPanel();
  if (social::GroupPanelController* panel = engine::Singleton<social::GroupPanelController>::Get()) panel->ShowInviteButton();
}

void PlayersGroupController::LeaveGroup() {
  if (!isPlayerInGroup_) return;
  if (isLeader_) engine::Log::Info("Leader leave group");
  core::PlayerLeaveGroupEventArgs args(OwnName(), true);
  // Published before the reset, so a listener that runs during the call still sees the old party.
  // The arguments live on this stack frame, so their pointer must not be kept.
  core::GlobalEventManager::Get().GetEvent<core::PlayerLeaveGroupEvent>().Publish(&args);
  SetSingleMode();
}

void PlayersGroupController::KickPlayer(const std::string& name) {
  // Only announces the kick; players is left as it is, and the name goes when
  // RemovePlayerFromGroup, KickPlayerFromGroup or UpdateGroup is called.
  core::GlobalEventManager::Get().GetEvent<core::OnKickFromGroup>().Publish(name);
}

void PlayersGroupController::KickAllPlayers() {
  if (!isLeader_ || !isPlayerInGroup_) return;
  // Loops over a copy, because a listener that removes the kicked name would change players during
  // the loop.
  const std::vector<std::string> copy = players;
  for (const std::string& name : copy) KickPlayer(name);
}

void PlayersGroupController::ExceptFromGroup() {
  isLeader_ = true;
  SetSingleMode();
  // Announced after the reset, so listeners find the player already alone.
  KickPlayer(OwnName());
}

void PlayersGroupController::RemoveName(const std::string& name) {
  std::erase(players, name);
  if (players.empty()) {
    SetSingleMode();
  } else {
    UpdateGroupPanel();
  }
}

void PlayersGroupController::RemovePlayerFromGroup(const std::string& name) { RemoveName(name); }
void PlayersGroupController::KickPlayerFromGroup(const std::string& name) { RemoveName(name); }

void PlayersGroupController::UpdateGroup(const std::vector<std::string>& names) {
  // Cleared before names is read, so the caller must not pass the list that GetPlayers returns.
  players.clear();
  for (const std::string& name : names) {
    // Skips the local player and repeats: with A as curPlayerName_, the list A, B, B, C leaves B
    // and C.
    if (name == curPlayerName_ || std::find(players.begin(), players.end(), name) != players.end()) continue;
    players.push_back(name);
  }
  if (players.empty()) {
    SetSingleMode();
  } else {
    UpdateGroupPanel();
  }
}

void PlayersGroupController::SetLeader(const std::string& name) {
  // A different leader makes the local player a member. Naming the current leader again changes
  // nothing, so a lone player given its own name stays leader.
  if (name != leaderName) {
    isLeader_ = false;
    isPlayerInGroup_ = true;
  }
  leaderName = name;
}

void PlayersGroupController::UpdateLeaderName(const std::string& newLeader, const std::string& roomName) {
  // Changes the name and tells listeners, but leaves isLeader_ alone; SetNewLeader is the one that
  // promotes the local player.
  leaderName = newLeader;
  core::SetNewLeaderEventArgs args(newLeader, false, roomName);
  core::GlobalEventManager::Get().GetEvent<core::SetNewLeaderEvent>().Publish(&args);
}

void PlayersGroupController::SetNewLeader() {
  leaderName = curPlayerName_;
  isLeader_ = true;
  core::SetNewLeaderEventArgs args(leaderName, true, "");
  core::GlobalEventManager::Get().GetEvent<core::SetNewLeaderEvent>().Publish(&args);
}

void PlayersGroupController::UpdateGroupPanel() {
  if (isPlayerInGroup_ && GetTeamMates().empty()) SetSingleMode();
  if (social::GroupPanelController* panel = engine::Singleton<social::GroupPanelController>::Get()) panel->UpdatePanel();
}

std::vector<std::string> PlayersGroupController::GetTeamMates() const {
  // Reads the name afresh instead of using curPlayerName_, so the result does not depend on
  // OnLoginEvent.
  const std::string own = OwnName();
  std::vector<std::string> mates;
  for (const std::string& name : players) {
    if (name != own) mates.push_back(name);
  }
  return mates;
}

void PlayersGroupController::SetChatCanal(const std::string& canal) {
  engine::Log::Info("Set chanel: " + canal);
  chatCanal = canal;
}

void PlayersGroupController::HeroNameGet(const std::string& player, const std::string& heroName) {
  if (!core::HeroesMap::Get().FindByHeroName(heroName)) {
    engine::Log::Error("Party member " + player + " plays a hero the catalogue lacks; its icon stays as it was");
    return;
  }
  // Stored before the signal, so a listener that calls HeroNameOf gets the new hero.
  heroNames_[player] = heroName;
  onHeroNameGet.Emit(player, heroName);
}

std::string PlayersGroupController::HeroNameOf(const std::string& player) const {
  const auto found = heroNames_.find(player);
  return found == heroNames_.end() ? std::string() : found->second;
}

void PlayersGroupController::OnLoginEvent() { curPlayerName_ = OwnName(); }

std::string PlayersGroupController::GetTranslate(const std::string& term, const std::string& playerName) {
  std::string text = engine::Localization::Translate(term);
  // Fills the placeholder after translation, so each language can put the name where its sentence
  // needs it.
  engine::Localization::ReplaceAll(text, "(PlayerName)", playerName);
  return text;
}

std::string PlayersGroupController::GetTranslate(const std::string& term) { return engine::Localization::Translate(term); }

engine::Routine PlayersGroupController::WaitChatAndSendMsg(std::string, std::string, std::string) {
  co_await engine::NextFrame{};
}

engine::Routine PlayersGroupController::ResetGroupAdressor() { co_await engine::NextFrame{}; }

}  // namespace net
