#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace modes {

// The time-mode run's progress toward its next points payout: the payout, a bar of the kills
// toward it, and a pulse when a payout lands.
class TimeModeRewardsPanel final : public engine::Component {
 public:
  static constexpr float kPulseScale = 2.0f;
  static constexpr float kPulseUp = 0.25f;   // seconds
  static constexpr float kPulseDown = 0.5f;  // seconds

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  engine::Text* tokensCount() const { return tokensCount_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }
  engine::Transform* content() const { return content_.get(); }

 private:
  void OnMobKilled();
  void OnPointsGot(const int& points);
  void WritePayout();

  engine::Ref<engine::Text> tokensCount_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Transform> content_;
  int shownPayout_ = -1;
  core::Subscriptions subs_;
};

}  // namespace modes
