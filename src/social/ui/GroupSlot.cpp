/*
 * Switches one compact party place between hidden, empty, member and counting invitee. The setters
 * for the first three states stop any countdown before changing the picture, while starting a
 * countdown is refused if one is already running. Only a countdown that reaches its end publishes
 * the rejection; stopping it is silent. The stored player id belongs to the invitee alone, so it
 * is empty for a member.
 */
#include "src/social/ui/GroupSlot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/GroupEvents.h"
#include "src/social/ui/AvatarIcon.h"
#include "src/social/ui/PlayersHeroIconController.h"

namespace social {

void GroupSlot::BindWidgets(engine::WidgetTable& t) {
  using P = GroupSlot;
  t.Widget("content", &P::content_);
  t.Widget("content/playerImage", &P::playerImage_);
  t.Widget("content/playerImage/playerIcon", &P::playerIcon_);
  t.Widget("content/progress", &P::progress_);
  t.Widget("content/inviteButton/Label", &P::inviteLabel_);
  t.Widget("content/playerImage/heroIcon", &P::heroIcon_);
  t.Click("content/inviteButton", &P::OnInviteClick);
}

void GroupSlot::Show(bool player, bool progress) {
  content_->SetActive(true);
  playerImage_->gameObject().SetActive(player);
  progress_->gameObject().SetActive(progress);
  // A player's icon stands where the invitation was: the place still opens the party, unlabelled.
  inviteLabel_->SetActive(!player);
}

void GroupSlot::HideSlot() {
  StopTimer();
  heroIcon_->SetPlayer("");
  content_->SetActive(false);
  playerImage_->gameObject().SetActive(false);
  progress_->gameObject().SetActive(false);
}

// StopTimer clears playerID_ and it is not set again here; the member's id goes only to the hero
// icon.
void GroupSlot::SetSlotToPlayer(const std::string& playerID, int iconID) {
  StopTimer();
  Show(true, false);
  AvatarIcon::Show(*playerIcon_, iconID);
  heroIcon_->SetPlayer(playerID);
}

void GroupSlot::SetEmptySlot() {
  StopTimer();
  heroIcon_->SetPlayer("");
  Show(false, false);
}

// Repeated calls during a countdown change nothing, neither the player nor the time, so the bar
// does not jump back.
void GroupSlot::StartTimer(const std::string& playerID, int iconID, float duration, float endTime) {
  if (timer_) return;
  playerID_ = playerID;
  Show(true, true);
  // an invitee plays no hero in this party yet
  heroIcon_->SetPlayer("");
  AvatarIcon::Show(*playerIcon_, iconID);
  timer_ = StartCoroutine(Countdown(duration, endTime));
}

engine::Routine GroupSlot::Countdown(float duration, float endTime) {
  float remaining = endTime - engine::Time::time();
  progress_->set_fillAmount(1);
  while (remaining > 0) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
    // The fill is the share of the whole wait still left: with a duration of 30 and 14.5 seconds
    // remaining it is about 0.48. The clamp covers a last frame that overshoots zero, and a zero
    // duration gives an empty bar instead of a division by zero.
    progress_->set_fillAmount(duration > 0 ? std::max(remaining, 0.0f) / duration : 0.0f);
  }
  // Cleared before publishing, so a subscriber already sees the slot as not counting and can start
  // a new countdown in it, and StopTimer will not try to stop this routine.
  timer_ = {};
  core::GlobalEventManager::Get().GetEvent<OnInviteGroupRejectEvent>().Publish(playerID_);
}

void GroupSlot::StopTimer() {
  playerID_.clear();
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void GroupSlot::OnInviteClick() { core::GlobalEventManager::Get().GetEvent<OnGroupSlotClickEvent>().Publish(); }

}  // namespace social
