/*
 * Turns incoming invitation events into a pop-up that takes one answer. Both handlers go through
 * Show, which accepts an invitation only while no countdown runs; only after it succeeds do they
 * set the event data in GroupController that Accept later reads to choose the kind of answer. The
 * timer_ handle doubles as the mark of a pending invitation, so every way of answering has to
 * leave it empty before the next one can show.
 */
#include "src/social/ui/GroupInvitePanel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerTerm.h"

namespace social {

void GroupInvitePanel::BindWidgets(engine::WidgetTable& t) {
  using P = GroupInvitePanel;
  t.Widget("content", &P::content_);
  t.Widget("content/description", &P::description_);
  t.Widget("content/timerText", &P::timerText_);
  t.Widget("content/progressBar/Fill", &P::progressBar_);
  t.Click("content/acceptButton", &P::Accept);
  t.Click("content/declineButton", &P::Decline);
  t.Click("content/closeButton", &P::Decline);
}

void GroupInvitePanel::Awake() {
  subs_.Add<OnInviteCommandGetEvent>(this, &GroupInvitePanel::OnInvite);
  subs_.Add<OnInviteEventCommandGetEvent>(this, &GroupInvitePanel::OnEventInvite);
  // Hides the child and not the component's own object, so the panel can still receive invitations
  // and run the countdown.
  content_->SetActive(false);
}

void GroupInvitePanel::OnDestroy() { subs_.Clear(); }

bool GroupInvitePanel::isShown() const { return content_->activeSelf(); }

// A plain invitation answers with no event, whatever an earlier unanswered one left.
void GroupInvitePanel::OnInvite(const std::pair<std::string, std::string>& invite) {
  if (Show(invite.first, invite.second)) GroupController::SetEventData(nullptr);
}

void GroupInvitePanel::OnEventInvite(const EventInvite& invite) {
  // Numbers below 1 skip the lookup: 0 gives null and ends in the same refusal as a number without
  // an event.
  std::shared_ptr<events::GameEventChallengeData> event =
      invite.eventNumber >= 1 ? events::GameEventsManager::Get().GetEventDataByNumber(invite.eventNumber) : nullptr;
  if (!event) {
    engine::Log::Error("Event invitation: no active event " + std::to_string(invite.eventNumber) + "; declined");
    GroupController::RejectInvite(invite.id);
    return;
  }
  // On false the stored event must stay untouched, as it belongs to the invitation still on show.
  if (!Show(invite.id, invite.name)) return;
  eventNumber_ = invite.eventNumber;
  GroupController::SetEventData(std::move(event));
}

bool GroupInvitePanel::Show(const std::string& senderId, const std::string& senderName) {
  if (timer_) {
    // A repeat from the sender on show is ignored, because a refusal carries only the sender's id
    // and would also answer the pending invitation.
    if (senderId != senderID_) GroupController::RejectInvite(senderId);
    return false;
  }
  senderID_ = senderId;
  description_->set_text(PlayerTerm::Translate("tkTeamInviteDescription", senderName, "#FFFC25FF"));
  timer_ = StartCoroutine(Countdown());
  content_->SetActive(true);
  return true;
}

engine::Routine GroupInvitePanel::Countdown() {
  float remaining = kAnswerSeconds;
  progressBar_->set_fillAmount(0);
  while (remaining >= 0) {
    progressBar_->set_fillAmount(remaining / kAnswerSeconds);
    // The cast drops the fraction: 10 shows as 10, 9.98 as 9 and 0.4 as 0.
    timerText_->set_text(std::to_string(static_cast<int>(remaining)) + "<size=28>sec</size>");
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
  }
  // Cleared before Decline, so that StopTimer finds no handle and does not stop the coroutine it
  // is being called from.
  timer_ = {};
  Decline();
}

void GroupInvitePanel::Accept() {
  // The local shared_ptr keeps the event alive through both publishes, even if a subscriber
  // replaces the stored one.
  if (const std::shared_ptr<events::GameEventChallengeData> event = GroupController::eventData()) {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(event);
    bus.GetEvent<events::OnHeroicPassPlayClickEvent>().Publish(event);
    GroupController::AcceptEventInvite(senderID_);
  } else {
    GroupController::AcceptInvite(senderID_);
  }
  content_->SetActive(false);
  StopTimer();
}

void GroupInvitePanel::Decline() {
  GroupController::RejectInvite(senderID_);
  GroupController::SetEventData(nullptr);
  content_->SetActive(false);
  StopTimer();
}

void GroupInvitePanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

}  // namespace social
