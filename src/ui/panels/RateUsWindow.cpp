/*
 * Shows the rating question when OnRateUsReadyEvent arrives and passes the player's answer on as
 * an event, leaving its consequences to the listeners. Either answer also hides the window.
 */
#include "src/ui/panels/RateUsWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/panels/RateUsEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void RateUsWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &RateUsWindow::content_);
  // The same object is bound twice, once to switch it on and off and once for its animation.
  t.Widget("content", &RateUsWindow::windowAnimation_);
  t.Click("content/Frame/rateNowButton", &RateUsWindow::OnRateNowClick);
  t.Click("content/Frame/rateLaterButton", &RateUsWindow::OnRateLaterClick);
}

void RateUsWindow::Awake() { subs_.Add<OnRateUsReadyEvent>(this, &RateUsWindow::OnRateUsReady); }

bool RateUsWindow::isShown() const { return content_->activeSelf(); }

void RateUsWindow::OnRateUsReady() {
  // The content is inactive after a hide, so it is activated before its animation plays.
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void RateUsWindow::OnRateNowClick() {
  core::GlobalEventManager::Get().GetEvent<OnRateNowClickAvent>().Publish();
  Hide();
}

void RateUsWindow::OnRateLaterClick() {
  core::GlobalEventManager::Get().GetEvent<OnRateLaterClickEvent>().Publish();
  Hide();
}

void RateUsWindow::Hide() {
  // The callback holds its own reference to the content instead of this window, and checks it,
  // since the object may be gone by the time it runs. Until then isShown still returns true.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
}

}  // namespace ui
