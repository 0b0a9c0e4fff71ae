/*
 * Builds the friends tab and routes party, presence and friendship events to its rows. Start adds
 * a row per known friend and then applies the party state; after that RefreshParty and
 * RefreshOnline walk slots_ and choose a state for each live row. The rows move themselves among
 * their siblings, so the order on screen differs from that of slots_. Opening the tab publishes an
 * event that closes the other two tabs.
 */
#include "src/social/ui/FriendsList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendData.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/ui/FriendSlot.h"
#include "src/social/ui/FriendsWindowEvents.h"

namespace social {
namespace {

// A linear search, run once per row on a refresh, so its cost grows with friends times online
// friends.
bool IsOnline(const std::string& id) {
  const auto& online = FriendsController::GetOnlineFriends();
  return std::find(online.begin(), online.end(), id) != online.end();
}

}  // namespace

void FriendsList::BindWidgets(engine::WidgetTable& t) {
  using P = FriendsList;
  t.Widget("content", &P::content_);
  t.Widget("content/Scroll/slotsContent", &P::slotsContent_);
  t.Widget("friendsListButton/greenButtonBg", &P::highlight_);
  t.Click("friendsListButton", &P::Show);
}

void FriendsList::Awake() {
  tab_.Bind(content_.get(), highlight_.get());
  subs_.Add<OnFriendsRequestsButtonClickEvent>(this, &FriendsList::Hide);
  subs_.Add<OnFriendsInvitesButtonClickEvent>(this, &FriendsList::Hide);
  // The menu's friends button arrives here as well, so Show also runs without a click on this tab.
  subs_.Add<OnInviteClickEvent>(this, &FriendsList::Show);
  subs_.Add<OnNewFriendAddEvent>(this, &FriendsList::OnNewFriend);
  subs_.Add<OnGroupChangeEvent>(this, &FriendsList::RefreshParty);
  subs_.Add<OnOnlineFriendsChangeEvent>(this, &FriendsList::RefreshOnline);
  subs_.Add<OnGroupResetEvent>(this, &FriendsList::RefreshOnline);
  subs_.Add<OnInviteAcceptClickEvent>(this, &FriendsList::OnJoinedParty);
  subs_.Add<OnFriendsDeleteEvent>(this, &FriendsList::OnFriendsDelete);
}

void FriendsList::Start() {
  for (const std::string& id : FriendsController::GetFriends()) {
    // Friends whose account details are unknown get no row, as there would be nothing to show.
    if (IsUnknownAccount(FriendsController::GetFriendData(id))) continue;
    AddRow(id);
  }
  // The party may have formed before these rows existed, and its change event would then have
  // passed them by.
  if (GroupController::isInGroup()) RefreshParty();
}

void FriendsList::OnDestroy() { subs_.Clear(); }

void FriendsList::Show() {
  core::GlobalEventManager::Get().GetEvent<OnFriendsListButtonClickEvent>().Publish();
  tab_.Open();
}

// Reads the order from the transform's children, because slots_ keeps the order of creation while
// rows move to the top or bottom. Children without a FriendSlot are left out.
std::vector<FriendSlot*> FriendsList::rows() const {
  std::vector<FriendSlot*> ordered;
  for (int i = 0; i < slotsContent_->childCount(); ++i) {
    if (auto* row = slotsContent_->GetChild(i).gameObject().GetComponent<FriendSlot>()) ordered.push_back(row);
  }
  return ordered;
}

FriendSlot* FriendsList::AddRow(const std::string& id) {
  engine::GameObject* go = engine::Layouts::Instantiate("FriendSlot", slotsContent_.get());
  FriendSlot* row = go ? go->GetComponent<FriendSlot>() : nullptr;
  if (!row) {
    engine::Log::Error("FriendsList: no FriendSlot layout with its FriendSlot");
    return nullptr;
  }
  // Fill also places the row: an online friend goes to the top, an offline one to the bottom.
  row->Fill(id, FriendsController::GetFriendData(id), IsOnline(id));
  slots_.emplace_back(row);
  return row;
}

void FriendsList::OnNewFriend(const std::string& id) { AddRow(id); }

void FriendsList::RefreshParty() {
  const auto& members = GroupController::GetPlayers();
  const auto& pending = GroupController::GetWaitingPlayers();
  for (const auto& ref : slots_) {
    FriendSlot* row = ref.get();
    if (!row) continue;
    const std::string& id = row->playerID();
    const auto invite = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.id == id; });
    // Membership is tested before the pending invitation, so a friend found in both lists shows as
    // in the party.
    if (GroupController::isInGroup() && std::find(members.begin(), members.end(), id) != members.end()) {
      row->SetInGroup();
    } else if (invite != pending.end()) {
      // Harmless to repeat on later party changes: a row already counting keeps its countdown.
      row->StartTimer(invite->endTime);
    } else {
      // Neither a member nor invited: this stops a leftover countdown and gives the row its invite
      // button back.
      row->SetCurrentStatus();
    }
  }
}

void FriendsList::RefreshOnline() {
  for (const auto& ref : slots_) {
    FriendSlot* row = ref.get();
    if (!row) continue;
    // Presence comes first: a friend missing from the online list is set offline whatever the row
    // showed before.
    if (!IsOnline(row->playerID())) {
      row->SetOffline();
    } else if (row->status() == FriendSlot::FriendStatus::inGroup) {
      // SetOnline would overwrite the party label and status, so a row in the party has its state
      // applied again.
      row->SetInGroup();
    } else {
      row->SetOnline();
    }
  }
}

// Touches the invite button alone; a countdown or cancel button stays as it is. A later status
// change can show the button again.
void FriendsList::OnJoinedParty() {
  for (const auto& ref : slots_) {
    if (FriendSlot* row = ref.get()) row->HideInvite();
  }
}

// The handler receives no id, so the whole list is emptied. The Refs are cleared after the loop,
// which keeps the iteration valid.
void FriendsList::OnFriendsDelete() {
  for (const auto& ref : slots_) {
    if (FriendSlot* row = ref.get()) engine::Destroy(row->gameObject());
  }
  slots_.clear();
}

}  // namespace social
