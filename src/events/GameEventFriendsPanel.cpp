/*
 * Shows a window with one slot per known friend and lets the player pick whom to invite. The
 * button event rebuilds the slots from the friend list and the group's pending invitations and
 * then opens the window. While it is open, group changes mark slots as in the party, and a
 * published invite click hides it. Hiding only deactivates the content, so the slots and their
 * countdowns live on until the next rebuild.
 */
#include "src/events/GameEventFriendsPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventFriendSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendData.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

using social::GroupController;

bool ListHolds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsListedMember(const std::string& id) { return GroupController::isInGroup() && ListHolds(GroupController::GetPlayers(), id); }

}  // namespace


void GameEventFriendsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &GameEventFriendsPanel::content_);
  t.Widget("content", &GameEventFriendsPanel::windowAnimation_);
  t.Widget("content/Frame/Scroll/slotsContent", &GameEventFriendsPanel::slotsContent_);
  t.Click("content/Frame/closeButton", &GameEventFriendsPanel::OnCloseButtonClick);
}

void GameEventFriendsPanel::Awake() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  subs_.Add<OnGameEventFriendInviteClickEvent>(this, &GameEventFriendsPanel::OnGameEventFriendInviteClick);
  subs_.Add<social::OnGroupChangeEvent>(this, &GameEventFriendsPanel::OnGroupChange);
  subs_.Add<OnGameEventInviteFriendsButtonClickEvent>(this, &GameEventFriendsPanel::OnGameEventInviteFriendsButtonClick);
}

void GameEventFriendsPanel::OnDestroy() { subs_.Clear(); }

void GameEventFriendsPanel::OnGameEventInviteFriendsButtonClick() {
  SetFriends();
  Show();
}

void GameEventFriendsPanel::SetFriends() {
  for (const auto& slot : slots_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  slots_.clear();
  const auto& pending = GroupController::GetWaitingPlayers();
  for (const std::string& id : social::FriendsController::GetFriends()) {
    const social::FriendData data = social::FriendsController::GetFriendData(id);
    if (social::IsUnknownAccount(data)) continue;
    engine::GameObject* built = engine::Layouts::Instantiate(kSlotLayout, slotsContent_.get());
    auto* slot = built ? built->GetComponent<GameEventFriendSlot>() : nullptr;
    // Each slot comes from the same layout, so the first failure ends the build.
    if (!slot) {
      engine::Log::Error(std::string("GameEventFriendsPanel: no ") + kSlotLayout + " layout; the list stays empty");
      return;
    }
    // The host comes first, because StartTimer below may start the routine on it at once.
    slot->SetTimerHost(*this);
    slot->SetPlayerID(id);
    slot->SetPlayerName(data.nickName.value_or(""));
    slot->SetIcon(data.iconID);
    const auto invite =
        std::find_if(pending.begin(), pending.end(), [&id](const GroupController::PendingInvite& p) { return p.id == id; });
    // The order decides for a friend who fits more than one case: a party member shows as in the
    // group even with an invitation still pending, and a pending invitation goes before the online
    // state.
    if (IsListedMember(id)) {
      slot->SetInGroup();
    } else if (invite != pending.end()) {
      // The countdown picks up where it stands: with endTime 130, now 100 and a wait of 40, 30
      // seconds remain and the ring starts at 0.75.
      slot->StartTimer(invite->endTime - engine::Time::time(), invite->wait);
    } else if (ListHolds(social::FriendsController::GetOnlineFriends(), id)) {
      slot->SetOnline();
    } else {
      slot->SetOffline();
    }
    slots_.emplace_back(slot);
  }
}

void GameEventFriendsPanel::OnGroupChange() {
  // Nothing to update before the first build; a later opening rebuilds the slots anyway.
  if (slots_.empty() || !gameObject().activeInHierarchy()) return;
  for (const auto& slot : slots_) {
    if (slot && IsListedMember(slot->GetPlayerID())) slot->SetInGroup();
  }
}

void GameEventFriendsPanel::OnGameEventFriendInviteClick(const GameEventFriendInvite& /*invite*/) { Hide(); }

bool GameEventFriendsPanel::isShown() const { return content_->activeSelf(); }

void GameEventFriendsPanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

// isShown() stays true until the animation's callback deactivates the content; deactivating it at
// once would cut the animation off.
void GameEventFriendsPanel::Hide() {
  if (!isShown()) return;
  engine::Ref<GameEventFriendsPanel> self(this);
  windowAnimation_->PlayHideAnimation([self] {
    if (self) self->content_->SetActive(false);
  });
}

}  // namespace events
