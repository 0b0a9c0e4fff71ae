#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// "Next wave in ..." over the countdown's seconds; empty once no wave follows.
class SurvivalModeWaveTimer final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The countdown's value: seconds alone under a minute, else minutes and seconds.
  static std::string Value(int seconds);

  void Awake() override;
  void OnDestroy() override;

  const engine::Text* timer() const { return timer_.get(); }

 private:
  void OnTimerUpdate(const int& seconds);

  engine::Ref<engine::Text> timer_;
  core::Subscriptions subs_;
};

}  // namespace modes
