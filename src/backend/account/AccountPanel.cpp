/*
 * Shows and hides the account window by switching and animating its content object. Awake
 * subscribes to the opening event, and showing also redraws the rewards line after a short wait.
 * Hiding starts the animation and at once resets the top panel and publishes the close event; the
 * content is switched off later, in the animation's callback.
 */
#include "src/backend/account/AccountPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/RewardsWindow.h"
#include "src/ui/TopPanel.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace backend {

void AccountPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Tabs/content", &AccountPanel::content_);
  // The same object is bound twice: as the object to switch and as the component that animates it.
  t.Widget("Tabs/content", &AccountPanel::window_);
  t.Widget("Tabs/content/Frame/closeButton", &AccountPanel::closeButton_);
  t.Click("Tabs/content/Frame/closeButton", &AccountPanel::Hide);
  t.Widget("Tabs/content/Frame/rewardsTab/RewardsWindow", &AccountPanel::rewardsWindow_);
  t.Click("Tabs/content/Frame/accountTab/deleteAccountButton", &AccountPanel::OpenDeleteAccount);
}

void AccountPanel::Awake() { subs_.Add<OpenRewardWindowEvent>(this, &AccountPanel::Show); }

void AccountPanel::Show() {
  // The last Hide left the content inactive, so it is switched on before it is animated.
  content_->SetActive(true);
  window_->PlayShowAnimation();
  StartCoroutine(WaitAndUpdateLine());
}

engine::Routine AccountPanel::WaitAndUpdateLine() {
  co_await engine::WaitFrames{2};
  if (progression::RewardsWindow* window = rewardsWindow_.get()) window->UpdateLine();
}

void AccountPanel::OpenDeleteAccount() {
  core::GlobalEventManager::Get().GetEvent<OnDeleteAccountButtonClickEvent>().Publish();
}

void AccountPanel::Hide() {
  // Captures the content's reference instead of this and checks it, since the object may be gone
  // when the animation ends.
  window_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetRewardsState(false);
  core::GlobalEventManager::Get().GetEvent<OnRewardpanelCloseEvent>().Publish();
}

}  // namespace backend
