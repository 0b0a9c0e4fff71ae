/*
 * Runs one place of the party strip as a small state machine: empty, waiting or in a party. The
 * panel fills the place through the setters, and the stored state and id then decide what a click
 * publishes. While waiting, a coroutine counts the invitation down; waiting_ holds it, and
 * whatever ends the wait early has to go through StopTimer. The place changes no party data
 * itself: clicks and timeouts leave it as global events.
 */
#include "src/events/GameEventGroupPlayerSlot.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"

namespace events {
namespace {

constexpr const char* kTicketsCountPrefix = "<size=16>x</size>";

template <class E, class... A>
void PublishSlotEvent(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

}  // namespace

using State = gameEventGroupPlayerState;

void GameEventGroupPlayerSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerIcon", &GameEventGroupPlayerSlot::playerIcon_);
  t.Widget("invitePlayerBg", &GameEventGroupPlayerSlot::invitePlayerBg_);
  t.Widget("removePlayerIcon", &GameEventGroupPlayerSlot::removePlayerIcon_);
  t.Widget("waitingPanel", &GameEventGroupPlayerSlot::waitingPanel_);
  t.Widget("playerName", &GameEventGroupPlayerSlot::playerNameText_);
  t.Widget("ticketsPanel", &GameEventGroupPlayerSlot::ticketsPanel_);
  t.Widget("ticketsPanel/commonCount", &GameEventGroupPlayerSlot::commonTicketsCount_);
  t.Widget("ticketsPanel/goldCount", &GameEventGroupPlayerSlot::goldTicketsCount_);
  t.Click("", &GameEventGroupPlayerSlot::OnPlayerSlotButtonClick);
}

// Starting from the cleared look makes the widgets agree with the empty state, whatever the layout
// shows by default.
void GameEventGroupPlayerSlot::Awake() { ClearSlot(); }

void GameEventGroupPlayerSlot::OnDestroy() { StopTimer(); }

// A cleared place's invitation is over: its countdown stops with it.
void GameEventGroupPlayerSlot::ClearSlot() {
  StopTimer();
  playerID_.clear();
  playerIcon_->gameObject().SetActive(false);
  waitingPanel_->SetActive(false);
  removePlayerIcon_->SetActive(false);
  playerNameText_->set_text("");
  invitePlayerBg_->SetActive(true);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->set_interactable(true);
  playerState_ = State::empty;
  commonTicketsCount_->set_text("");
  goldTicketsCount_->set_text("");
  ticketsPanel_->SetActive(false);
}

void GameEventGroupPlayerSlot::ShowWaitingPanel(float expiry) {
  playerState_ = State::waiting;
  waitingPanel_->SetActive(true);
  // Each new layout of the strip can call this again for the same invitation. Without the stop,
  // two countdowns would run and both report a rejection. The wait does not grow, because the time
  // left is worked out from expiry again.
  StopTimer();
  waiting_ = StartCoroutine(Timer(expiry));
}

void GameEventGroupPlayerSlot::HideWaitingPanel() {
  StopTimer();
  waitingPanel_->SetActive(false);
}

void GameEventGroupPlayerSlot::StopTimer() {
  // May be called with no countdown running. The handle is emptied so that the same coroutine is
  // not stopped twice.
  if (waiting_) StopCoroutine(waiting_);
  waiting_ = {};
}

engine::Routine GameEventGroupPlayerSlot::Timer(float expiry) {
  // An expiry of 130 read at time 100 leaves 30 seconds, and each frame takes off its own length.
  // With an expiry already past, the loop is skipped.
  float remaining = expiry - engine::Time::time();
  while (remaining > 0) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
  }
  // Emptied before the event goes out: the new layout may call StopTimer on this place, which must
  // not stop the coroutine still running this code.
  waiting_ = {};
  waitingPanel_->SetActive(false);
  // A copy: the party's answer lays the strip out again, this place included.
  const std::string id = playerID_;
  PublishSlotEvent<social::OnInviteGroupRejectEvent>(id);
}

// Leaves a running countdown alone; the panel calls HideWaitingPanel first for a place that may
// have been waiting.
void GameEventGroupPlayerSlot::SetInGroup() {
  invitePlayerBg_->SetActive(false);
  ticketsPanel_->SetActive(true);
  playerState_ = State::in_group;
}

void GameEventGroupPlayerSlot::ShowPlayerIcon() {
  invitePlayerBg_->SetActive(false);
  playerIcon_->gameObject().SetActive(true);
}

void GameEventGroupPlayerSlot::ShowRemovePlayerIcon() { removePlayerIcon_->SetActive(true); }
void GameEventGroupPlayerSlot::ShowSlot() { gameObject().SetActive(true); }
void GameEventGroupPlayerSlot::HideSlot() { gameObject().SetActive(false); }
void GameEventGroupPlayerSlot::SetPlayerIcon(const std::string& sprite) { playerIcon_->set_sprite(sprite); }
void GameEventGroupPlayerSlot::SetPlayerName(const std::string& name) { playerNameText_->set_text(name); }

// The texts may be written while the tickets panel is hidden; SetInGroup is what shows it.
void GameEventGroupPlayerSlot::UpdateTickets(int common, int golden) {
  commonTicketsCount_->set_text(kTicketsCountPrefix + std::to_string(common));
  goldTicketsCount_->set_text(kTicketsCountPrefix + std::to_string(golden));
}

void GameEventGroupPlayerSlot::OnPlayerSlotButtonClick() {
  // Empty and waiting places act alike here, so clicking a pending invitation does not cancel it.
  if (playerState_ != State::in_group) {
    PublishSlotEvent<OnGameEventInviteFriendsButtonClickEvent>();
    return;
  }
  const std::string own = backend::NetworkPrefs::accountID();
  if (social::GroupController::IsLeader()) {
    // The id in the place decides, not its position: the leader's own id disbands the party,
    // another id excludes that member.
    if (social::GroupController::IsLeader(playerID_)) {
      PublishSlotEvent<social::OnDisbandGroupClickEvent>();
      return;
    }
    // Emptied first: the party's answer may lay the strip out again at once.
    const std::string id = playerID_;
    ClearSlot();
    PublishSlotEvent<social::OnExcludeFromGroupClickEvent>(id);
    return;
  }
  // A member who does not lead can only leave: on another member's place the ids differ and
  // nothing is published.
  if (playerID_ == own) PublishSlotEvent<social::OnLeaveFromGroupClickEvent>(std::string());
}

}  // namespace events
