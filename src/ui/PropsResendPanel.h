#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class WidgetTable;
}  // namespace engine

namespace ui {

// Tells the player that progress writes wait for the server: a bar fills over a few seconds,
// then a try-later view replaces it. Shown and hidden by the store's resend events.
class PropsResendPanel final : public engine::Component {
 public:
  static constexpr float kFillSeconds = 3.0f;
  static void BindWidgets(engine::WidgetTable& t);

  engine::GameObject* progressPanel() const { return progressPanel_.get(); }
  engine::GameObject* tryLaterPanel() const { return tryLaterPanel_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }

  void Awake() override;

 private:
  void Show();
  void Hide();
  engine::Routine FillBar();

  engine::Ref<engine::GameObject> progressPanel_;
  engine::Ref<engine::GameObject> tryLaterPanel_;
  engine::Ref<engine::Image> progressBar_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace ui
