/*
 * Draws one friend's row in an invite list and runs its invitation countdown. An invite click
 * publishes the invitation and starts the routine Waiting, which ends by itself, through the
 * cancel button or through SetInGroup. SetOnline and SetOffline record isOnline_, and ShowState
 * uses it to bring the row back once the waiting is over.
 */
#include "src/events/GameEventFriendSlot.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/ui/AvatarIcon.h"

namespace events {
namespace {

bool IsFriendInParty(const std::string& id) {
  const auto& members = social::GroupController::GetPlayers();
  return social::GroupController::isInGroup() && std::find(members.begin(), members.end(), id) != members.end();
}

void PublishInviteCancel(const std::string& id) {
  core::GlobalEventManager::Get().GetEvent<social::OnCancelPlayerInviteClickEvent>().Publish(id);
}

}  // namespace


void GameEventFriendSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerIcon", &GameEventFriendSlot::playerIcon_);
  t.Widget("waitingImage", &GameEventFriendSlot::waitingImage_);
  t.Widget("playerName", &GameEventFriendSlot::playerNameText_);
  t.Widget("playerState", &GameEventFriendSlot::playerStateText_);
  t.Widget("stateImage", &GameEventFriendSlot::stateImage_);
  t.Widget("inviteButton", &GameEventFriendSlot::inviteButton_);
  t.Widget("cancelInviteButton", &GameEventFriendSlot::cancelInviteButton_);
  t.Click("inviteButton", &GameEventFriendSlot::OnInviteClick);
  t.Click("cancelInviteButton", &GameEventFriendSlot::OnCancelInviteClick);
}

void GameEventFriendSlot::Awake() {
  waitingImage_->gameObject().SetActive(false);
  cancelInviteButton_->gameObject().SetActive(false);
}

// A countdown asked for before the first frame starts now.
void GameEventFriendSlot::Start() {
  // Set first, as StartTimer only stores its values while this is false.
  isInited_ = true;
  if (maxTime_ > 0) {
    StartTimer(time_, maxTime_);
    time_ = 0;
    maxTime_ = 0;
  }
}

// The routine may run on the host, which can outlive this slot, so it is stopped here by hand.
void GameEventFriendSlot::OnDestroy() { StopWaiting(); }

void GameEventFriendSlot::SetPlayerName(const std::string& name) { playerNameText_->set_text(name); }

// The template's picture stays for an icon without an entry.
void GameEventFriendSlot::SetIcon(int iconID) {
  if (iconID >= 1) social::AvatarIcon::Show(*playerIcon_, iconID);
  playerIcon_->gameObject().SetActive(true);
}

engine::Component& GameEventFriendSlot::TimerHost() { return host_ ? *host_ : *this; }

// The routine must be stopped on the component that started it, so the host has to be set before
// StartTimer and not changed while waiting_ is set.
void GameEventFriendSlot::StopWaiting() {
  if (waiting_) TimerHost().StopCoroutine(waiting_);
  waiting_ = {};
}

void GameEventFriendSlot::StartTimer(float time, float maxTime) {
  if (!isInited_) {
    time_ = time;
    maxTime_ = maxTime;
    return;
  }
  StopWaiting();
  waiting_ = TimerHost().StartCoroutine(Waiting(time, maxTime));
}

// The ring shows the share of the full wait that is left: 10 seconds out of 40 start it at 0.25.
// With time at zero or below, the loop is skipped and the row goes straight to its end state.
engine::Routine GameEventFriendSlot::Waiting(float time, float maxTime) {
  waitingImage_->gameObject().SetActive(true);
  playerStateText_->set_text(engine::Localization::Translate(kInvitingTerm));
  inviteButton_->gameObject().SetActive(false);
  cancelInviteButton_->gameObject().SetActive(true);
  float remaining = time;
  while (remaining > 0) {
    waitingImage_->set_fillAmount(maxTime > 0 ? remaining / maxTime : 0);
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
  }
  waiting_ = {};
  waitingImage_->gameObject().SetActive(false);
  ShowState(isOnline_);
  // ShowState has just put the invite button back, so the party check must come after it to hide
  // the button again.
  if (IsFriendInParty(playerID_)) {
    playerStateText_->set_text(engine::Localization::Translate(kInGroupTerm));
    inviteButton_->gameObject().SetActive(false);
    playerStateText_->gameObject().SetActive(true);
  }
  PublishInviteCancel(playerID_);
}

void GameEventFriendSlot::OnInviteClick() {
  const auto& event = GameEventsManager::Get().currentEventData();
  // Without a current event the invitation carries number 0.
  core::GlobalEventManager::Get().GetEvent<OnGameEventFriendInviteClickEvent>().Publish(
      GameEventFriendInvite{playerID_, isOnline_, event ? event->eventNumber : 0});
  // The same value is passed as time and maxTime, so a fresh invitation starts with a full ring.
  const float wait = social::GroupController::GetWaitingTime(isOnline_);
  StartTimer(wait, wait);
}

// Stopping the routine also skips the code after its loop, so the cancel is published and the row
// is restored here.
void GameEventFriendSlot::OnCancelInviteClick() {
  PublishInviteCancel(playerID_);
  StopWaiting();
  waitingImage_->gameObject().SetActive(false);
  ShowState(isOnline_);
}

void GameEventFriendSlot::ShowState(bool online) {
  if (online) {
    SetOnline();
  } else {
    SetOffline();
  }
}

// Stopping the countdown first keeps its last steps from redrawing the row later and publishing a
// cancel.
void GameEventFriendSlot::SetInGroup() {
  StopWaiting();
  stateImage_->set_sprite(onlineSprite_);
  playerStateText_->set_color(onlineColor_);
  playerStateText_->set_text(engine::Localization::Translate(kInGroupTerm));
  inviteButton_->gameObject().SetActive(false);
  cancelInviteButton_->gameObject().SetActive(false);
  waitingImage_->gameObject().SetActive(false);
}

void GameEventFriendSlot::SetOnline() {
  stateImage_->set_sprite(onlineSprite_);
  playerStateText_->set_color(onlineColor_);
  inviteButton_->gameObject().SetActive(true);
  cancelInviteButton_->gameObject().SetActive(false);
  playerStateText_->set_text(engine::Localization::Translate(kOnlineTerm));
  // Remembered for the end of a countdown or a cancel, which draw the row anew through ShowState.
  isOnline_ = true;
}

void GameEventFriendSlot::SetOffline() {
  stateImage_->set_sprite(offlineSprite_);
  playerStateText_->set_color(offlineColor_);
  inviteButton_->gameObject().SetActive(true);
  cancelInviteButton_->gameObject().SetActive(false);
  playerStateText_->set_text(engine::Localization::Translate(kOfflineTerm));
  isOnline_ = false;
}

}  // namespace events
