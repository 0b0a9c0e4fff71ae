#include "src/backend/account/AccountTabs.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIconEvents.h"

namespace backend {

namespace {
void PlayTabSound() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}
}  // namespace

void AccountTabs::Awake() {
  const auto make = [this](const char* name) -> engine::GameObject& {
    return engine::GameObject::Create<engine::RectTransform>(name, &transform());
  };
  rewardsTab_ = &make("rewardsTab");
  accountTab_ = &make("accountTab");
  rewardsButton_ = &make("rewardsButton").AddComponent<engine::Button>();
  accountButton_ = &make("accountButton").AddComponent<engine::Button>();
  engine::Listen(rewardsButton_->onClick(), this, [](AccountTabs& tabs) {
    PlayTabSound();
    tabs.ShowRewardsTab();
  });
  engine::Listen(accountButton_->onClick(), this, [](AccountTabs& tabs) {
    PlayTabSound();
    tabs.ShowAccountTab();
  });
  subs_.Add<OpenRewardWindowEvent>(this, &AccountTabs::ShowRewardsTab);
  subs_.Add<OnOpenAccountClickEvent>(this, &AccountTabs::ShowAccountTab);
}

void AccountTabs::ShowRewardsTab() { ShowTab(true); }

void AccountTabs::ShowAccountTab() { ShowTab(false); }

void AccountTabs::ShowTab(bool rewards) {
  rewardsTab_->SetActive(rewards);
  rewardsButton_->gameObject().SetActive(!rewards);
  accountTab_->SetActive(!rewards);
  accountButton_->gameObject().SetActive(rewards);
  const std::function<void()> after = rewards ? onRewardsClick_ : onAccountClick_;
  if (after) after();
}

}  // namespace backend
