#pragma once
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class WidgetTable;
}  // namespace engine

namespace backend {

// The account window's two tabs: rewards and account. A tab's button is hidden while it shows.
class AccountTabs final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Run after a switch to the account tab.
  void set_onAccountClick(std::function<void()> callback) { onAccountClick_ = std::move(callback); }

  engine::GameObject* rewardsTab() const { return rewardsTab_.get(); }
  engine::GameObject* accountTab() const { return accountTab_.get(); }
  engine::Button* rewardsButton() const { return rewardsButton_.get(); }
  engine::Button* accountButton() const { return accountButton_.get(); }

  void Awake() override;

 private:
  void ShowRewardsTab();
  void ShowAccountTab();
  void OnRewardsButton();
  void OnAccountButton();
  void ShowTab(bool rewards);

  std::function<void()> onRewardsClick_;
  std::function<void()> onAccountClick_;
  engine::Ref<engine::GameObject> rewardsTab_;
  engine::Ref<engine::GameObject> accountTab_;
  engine::Ref<engine::Button> rewardsButton_;
  engine::Ref<engine::Button> accountButton_;
  core::Subscriptions subs_;
};

}  // namespace backend
