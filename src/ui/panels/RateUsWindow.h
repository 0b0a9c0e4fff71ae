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

// The in-game question before the store's rating prompt: rate now or later.
class RateUsWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  bool isShown() const;

 private:
  void OnRateUsReady();
  void OnRateNowClick();
  void OnRateLaterClick();
  void Hide();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<WindowUIAnimation> windowAnimation_;
  core::Subscriptions subs_;
};

}  // namespace ui
