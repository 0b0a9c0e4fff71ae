/*
 * Runs a small window whose leave button takes the player out of the group. A leader's press
 * publishes a disband request and another member's a leave request, then a second event tells that
 * leaving was accepted, and the window hides. The window itself changes nothing in the group; it
 * only publishes events on the shared bus.
 */
#include "src/events/GameEventGroupLeavePanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {


void GameEventGroupLeavePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &GameEventGroupLeavePanel::content_);
  t.Widget("content", &GameEventGroupLeavePanel::windowAnimation_);
  t.Click("content/Frame/closeButton", &GameEventGroupLeavePanel::OnCloseButtonClick);
  t.Click("content/Frame/leaveButton", &GameEventGroupLeavePanel::OnLeaveButtonClick);
}

void GameEventGroupLeavePanel::Start() {
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  subs_.Add<OnTryCloseGameEventWindowInGroupEvent>(this, &GameEventGroupLeavePanel::OnTryCloseGameEventWindowInGroup);
}

void GameEventGroupLeavePanel::OnDestroy() { subs_.Clear(); }

bool GameEventGroupLeavePanel::isShown() const { return content_->activeSelf(); }

void GameEventGroupLeavePanel::Show() {
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

// The content is deactivated only in the animation's callback, so isShown() stays true while the
// window is closing.
void GameEventGroupLeavePanel::Hide() {
  if (!isShown()) return;
  engine::Ref<GameEventGroupLeavePanel> self(this);
  windowAnimation_->PlayHideAnimation([self] {
    if (self) self->content_->SetActive(false);
  });
}

void GameEventGroupLeavePanel::OnLeaveButtonClick() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (social::GroupController::IsLeader()) {
    bus.GetEvent<social::OnDisbandGroupClickEvent>().Publish();
  } else {
    bus.GetEvent<social::OnLeaveFromGroupClickEvent>().Publish(std::string());
  }
  // Goes out for both roles and after the group request, so its listeners run once that request
  // has been published.
  bus.GetEvent<OnGameEventGroupLeaveAcceptEvent>().Publish();
  Hide();
}

}  // namespace events
