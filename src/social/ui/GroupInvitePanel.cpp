#include "src/social/ui/GroupInvitePanel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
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
  content_->SetActive(false);
}

void GroupInvitePanel::OnDestroy() { subs_.Clear(); }

bool GroupInvitePanel::isShown() const { return content_->activeSelf(); }

void GroupInvitePanel::OnInvite(const std::pair<std::string, std::string>& invite) {
  if (timer_) {
    if (invite.first != senderID_) GroupController::RejectInvite(invite.first);
    return;
  }
  senderID_ = invite.first;
  description_->set_text(PlayerTerm::Translate("tkTeamInviteDescription", invite.second, "#FFFC25FF"));
  timer_ = StartCoroutine(Countdown());
  content_->SetActive(true);
}

engine::Routine GroupInvitePanel::Countdown() {
  float remaining = kAnswerSeconds;
  progressBar_->set_fillAmount(0);
  while (remaining >= 0) {
    progressBar_->set_fillAmount(remaining / kAnswerSeconds);
    timerText_->set_text(std::to_string(static_cast<int>(remaining)) + "<size=28>sec</size>");
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
  }
  timer_ = {};
  Decline();
}

void GroupInvitePanel::Accept() {
  GroupController::AcceptInvite(senderID_);
  content_->SetActive(false);
  StopTimer();
}

void GroupInvitePanel::Decline() {
  GroupController::RejectInvite(senderID_);
  content_->SetActive(false);
  StopTimer();
}

void GroupInvitePanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

}  // namespace social
