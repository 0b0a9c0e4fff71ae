#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The run HUD's frame-rate and ping readout: shown or hidden on ToggleFPSPingEvent, the choice kept on
// the device under kShownKey (0 hidden, the default, 1 shown). The HUD root writes the ping; the
// readout writes the frames of each second.
class FPSPingController final : public engine::Component {
 public:
  static constexpr const char* kShownKey = "FPSPing";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Update() override;

  bool isShown() const;

 private:
  void OnToggle();

  core::Subscriptions subs_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> fpsText_;
  int frames_ = 0;
  float countStart_ = 0;
};

}  // namespace hud
