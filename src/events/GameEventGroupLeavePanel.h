#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

// Asks before the event window closes while the player is in a party: leaving leaves the party
// (the leader's disbands it) and closes the window.
class GameEventGroupLeavePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  void OnTryCloseGameEventWindowInGroup() { Show(); }
  void OnLeaveButtonClick();
  void OnCloseButtonClick() { Hide(); }
  void Show();
  void Hide();
  bool isShown() const;

 private:
  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  core::Subscriptions subs_;
};

}  // namespace events
