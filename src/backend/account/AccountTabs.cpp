/*
 * Switches the account window between its rewards and account tabs. Clicks and global events both
 * end in ShowTab, and clicks only add a sound. ShowTab hides the button of the tab it shows, which
 * leaves the button that leads to the other tab.
 */
#include "src/backend/account/AccountTabs.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"

namespace backend {

namespace {
void PlayTabSound() {
  // Without an audio manager the click is silent, but the tab still changes.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}
}  // namespace

void AccountTabs::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content/Frame/rewardsTab", &AccountTabs::rewardsTab_);
  t.Widget("content/Frame/accountTab", &AccountTabs::accountTab_);
  t.Widget("content/Frame/rewardsButton", &AccountTabs::rewardsButton_);
  t.Click("content/Frame/rewardsButton", &AccountTabs::OnRewardsButton);
  t.Widget("content/Frame/accountButton", &AccountTabs::accountButton_);
  t.Click("content/Frame/accountButton", &AccountTabs::OnAccountButton);
}

void AccountTabs::Awake() {
  subs_.Add<OpenRewardWindowEvent>(this, &AccountTabs::ShowRewardsTab);
  subs_.Add<OnOpenAccountClickEvent>(this, &AccountTabs::ShowAccountTab);
}

void AccountTabs::OnRewardsButton() {
  PlayTabSound();
  ShowRewardsTab();
}

void AccountTabs::OnAccountButton() {
  PlayTabSound();
  ShowAccountTab();
}

void AccountTabs::ShowRewardsTab() { ShowTab(true); }

void AccountTabs::ShowAccountTab() { ShowTab(false); }

// One flag drives all four objects, so the two tabs are never left both on or both off.
void AccountTabs::ShowTab(bool rewards) {
  rewardsTab_->SetActive(rewards);
  rewardsButton_->gameObject().SetActive(!rewards);
  accountTab_->SetActive(!rewards);
  accountButton_->gameObject().SetActive(rewards);
  // Runs a copy, so a callback that replaces the stored function does not destroy itself while
  // running. It is called after the switch and skipped when unset.
  const std::function<void()> after = rewards ? onRewardsClick_ : onAccountClick_;
  if (after) after();
}

}  // namespace backend
