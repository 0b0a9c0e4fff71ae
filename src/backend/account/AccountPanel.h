#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
}
namespace progression {
class RewardsWindow;
}

namespace backend {

// The main menu's account window, opened on OpenRewardWindowEvent; its close hides it and says so.
class AccountPanel final : public engine::Component {
 public:
  engine::GameObject* content() const { return content_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }
  // The rewards tab's window, whose line is redrawn once the window shows.
  void set_rewardsWindow(progression::RewardsWindow* window);

  void Awake() override;

 private:
  void Show();
  void Hide();
  // The rewards line is laid out once its window has been shown for two frames.
  engine::Routine WaitAndUpdateLine();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<progression::RewardsWindow> rewardsWindow_;
  core::Subscriptions subs_;
};

}  // namespace backend
