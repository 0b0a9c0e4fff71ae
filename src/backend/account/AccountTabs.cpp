#include "src/backend/account/AccountTabs.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"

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
  engine::Ref<AccountTabs> self(this);
  rewardsButton_->onClick().AddListener([self] {
    PlayTabSound();
    if (AccountTabs* tabs = self.get()) tabs->ShowRewardsTab();
  });
  accountButton_->onClick().AddListener([self] {
    PlayTabSound();
    if (AccountTabs* tabs = self.get()) tabs->ShowAccountTab();
  });
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OpenRewardWindowEvent>().Subscribe(this, &AccountTabs::ShowRewardsTab);
  bus.GetEvent<OnOpenAccountClickEvent>().Subscribe(this, &AccountTabs::ShowAccountTab);
}

void AccountTabs::OnDestroy() {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OpenRewardWindowEvent>().Unsubscribe(this, &AccountTabs::ShowRewardsTab);
  bus.GetEvent<OnOpenAccountClickEvent>().Unsubscribe(this, &AccountTabs::ShowAccountTab);
}

void AccountTabs::ShowRewardsTab() { ShowTab(true); }

void AccountTabs::ShowAccountTab() { ShowTab(false); }

void AccountTabs::ShowTab(bool rewards) {
  rewardsTab_->SetActive(rewards);
  rewardsButton_->gameObject().SetActive(!rewards);
  accountTab_->SetActive(!rewards);
  accountButton_->gameObject().SetActive(rewards);
  const std::function<void()> after = rewards ? onRewardsClick : onAccountClick;
  if (after) after();
}

}  // namespace backend
