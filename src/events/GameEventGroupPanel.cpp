/*
 * Lays out the party strip of the event window from the state GroupController holds. Awake builds
 * the places once, subscribes to party and ticket events and runs the first layout; after that
 * OnGroupChange reads the whole party state again and refills the existing places instead of
 * building new ones. Place 0 is the player; places 1 and 2 take members first and pending
 * invitations after them. Ticket updates find their place by the account id stored in it, so a
 * place needs its id before its counts are looked up.
 */
#include "src/events/GameEventGroupPanel.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventGroupPlayerSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsController.h"

namespace events {

using social::GroupController;

void GameEventGroupPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("inviteFriendsButton", &GameEventGroupPanel::inviteFriendsButton_);
  t.Widget("slotsContent", &GameEventGroupPanel::slotsContent_);
  t.Click("inviteFriendsButton", &GameEventGroupPanel::OnInviteFriendsButtonClick);
}

void GameEventGroupPanel::Awake() {
  // The strip is built whole or not at all: one failed place empties slots_, the size test in
  // OnGroupChange then skips the layout, and the ticket loop has nothing to walk.
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject* built = engine::Layouts::Instantiate(kSlotLayout, &slotsContent_->transform());
    auto* slot = built ? built->GetComponent<GameEventGroupPlayerSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error(std::string("GameEventGroupPanel: no ") + kSlotLayout + " layout; the strip stays empty");
      slots_.clear();
      break;
    }
    built->set_name("slot" + std::to_string(i));
    slots_.emplace_back(slot);
  }
  subs_.Add<social::OnGroupPlayerTicketsUpdateEvent>(this, &GameEventGroupPanel::OnGroupPlayerTicketsUpdate);
  subs_.Add<social::OnGroupChangeEvent>(this, &GameEventGroupPanel::OnGroupChange);
  // The party may have formed before this panel woke, so the first layout does not wait for an
  // event.
  OnGroupChange();
}

void GameEventGroupPanel::OnDestroy() { subs_.Clear(); }

void GameEventGroupPanel::OnInviteFriendsButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventInviteFriendsButtonClickEvent>().Publish();
}

// Shared by members and invited players. A friend record without a nickname gives a blank name.
void GameEventGroupPanel::FillMember(GameEventGroupPlayerSlot& slot, const std::string& id) {
  const social::FriendData data = social::FriendsController::GetFriendData(id);
  slot.SetPlayerID(id);
  slot.SetPlayerIcon(backend::AccountIconsData::Get().GetIcon(data.iconID));
  slot.ShowPlayerIcon();
  slot.SetPlayerName(data.nickName.value_or(""));
}

void GameEventGroupPanel::FillWaiting(GameEventGroupPlayerSlot& slot, const std::string& id, float expiry) {
  FillMember(slot, id);
  slot.ShowWaitingPanel(expiry);
}

// Counts that arrived before the strip was first laid out (it wakes with the event window).
void GameEventGroupPanel::ShowKnownTickets(GameEventGroupPlayerSlot& slot) {
  // The lookup uses the id stored in the place, so SetPlayerID has to run before this.
  const auto& known = GroupController::GetPlayersTickets();
  const auto found = known.find(slot.GetPlayerID());
  if (found != known.end()) slot.UpdateTickets(found->second.common, found->second.golden);
}

void GameEventGroupPanel::OnGroupChange() {
  if (slots_.size() != kSlots) return;
  const std::vector<std::string> others =
      GroupController::isInGroup() ? GroupController::GetOtherPlayers() : std::vector<std::string>();
  const auto& pending = GroupController::GetWaitingPlayers();
  const bool leader = GroupController::IsLeader();
  GameEventGroupPlayerSlot& own = *slots_[0];
  GameEventGroupPlayerSlot& second = *slots_[1];
  GameEventGroupPlayerSlot& third = *slots_[2];
  // Alone and with nobody invited, the strip gives way to the invite button; one pending
  // invitation is enough to bring the strip back.
  if (others.empty() && pending.empty()) {
    inviteFriendsButton_->SetActive(true);
    slotsContent_->SetActive(false);
  } else {
    inviteFriendsButton_->SetActive(false);
    slotsContent_->SetActive(true);
    own.SetPlayerIcon(backend::AccountIconsData::Get().GetMyIcon());
    own.SetPlayerName(social::PlayerName::GetName());
    own.ShowPlayerIcon();
    own.ShowRemovePlayerIcon();
    own.SetPlayerID(backend::NetworkPrefs::accountID());
  }
  const auto member = [&](GameEventGroupPlayerSlot& slot, const std::string& id) {
    FillMember(slot, id);
    slot.HideWaitingPanel();
    slot.SetInGroup();
    ShowKnownTickets(slot);
    if (leader) slot.ShowRemovePlayerIcon();
  };
  // Joined members, not invitations, put the own place in the party state: with one invitation
  // pending and nobody joined, this step is skipped.
  if (!others.empty()) {
    own.SetInGroup();
    ShowKnownTickets(own);
  }
  if (others.size() == 2) {
    member(second, others[0]);
    member(third, others[1]);
  } else if (others.size() == 1) {
    member(second, others[0]);
    // With one other member, an invitation takes the last place. Without one, the leader gets an
    // empty place to invite from and a plain member sees no third place.
    if (!pending.empty()) {
      FillWaiting(third, pending[0].id, pending[0].endTime);
    } else if (leader) {
      third.ClearSlot();
      third.ShowSlot();
    } else {
      third.HideSlot();
    }
  } else if (others.empty()) {
    if (pending.empty()) {
      second.ClearSlot();
      third.HideSlot();
    } else if (pending.size() == 1) {
      FillWaiting(second, pending[0].id, pending[0].endTime);
      third.ClearSlot();
      third.ShowSlot();
    } else if (pending.size() == 2) {
      FillWaiting(second, pending[0].id, pending[0].endTime);
      FillWaiting(third, pending[1].id, pending[1].endTime);
    }
  }
}

void GameEventGroupPanel::OnGroupPlayerTicketsUpdate(const social::PlayerTickets& tickets) {
  for (const auto& slot : slots_) {
    // An update for a player who has no place is ignored here.
    if (slot->GetPlayerID() != tickets.id) continue;
    slot->UpdateTickets(tickets.common, tickets.golden);
    return;
  }
}

}  // namespace events
