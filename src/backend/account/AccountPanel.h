#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class WidgetTable;
}  // namespace engine
namespace progression {
class RewardsWindow;
}
namespace ui {
class WindowUIAnimation;
}

namespace backend {

// The main menu's account window, opened on OpenRewardWindowEvent; its close hides it and says so at
// once, while it animates out.
// The account tab's delete button opens the account deletion.
class AccountPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::GameObject* content() const { return content_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }

  void Awake() override;

 private:
  void Show();
  void Hide();
  void OpenDeleteAccount();
  // The rewards line is laid out once its window has been shown for two frames.
  engine::Routine WaitAndUpdateLine();

  engine::Ref<engine::GameObject> content_;
  // Animates content in and out; content is switched off once it has faded.
  engine::Ref<ui::WindowUIAnimation> window_;
  engine::Ref<engine::Button> closeButton_;
  // The rewards tab's window, whose line is redrawn once the window shows.
  engine::Ref<progression::RewardsWindow> rewardsWindow_;
  core::Subscriptions subs_;
};

}  // namespace backend
