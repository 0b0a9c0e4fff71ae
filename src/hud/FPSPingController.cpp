/*
 * Counts frames and writes their rate about once a second, while a toggle event shows or hides the
 * readout. Alpha is the shown state, restored from the device setting on Awake and saved on every
 * toggle.
 */
#include "src/hud/FPSPingController.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/connection/PhotonEvents.h"

namespace hud {

void FPSPingController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &FPSPingController::canvasGroup_);
  t.Widget("FpsText", &FPSPingController::fpsText_);
}

void FPSPingController::Awake() {
  canvasGroup_->set_alpha(engine::DeviceSettings::GetFloat(kShownKey, 0) > 0 ? 1.0f : 0.0f);
  countStart_ = engine::Time::realtimeSinceStartup();
  subs_.Add<net::ToggleFPSPingEvent>(this, &FPSPingController::OnToggle);
}

void FPSPingController::Update() {
  ++frames_;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - countStart_ < 1.0f) return;
  if (isShown()) {
    // Divides by the real span, as a window rarely ends at exactly one second; 0.5 rounds to
    // nearest. 90 frames in 1.2 seconds give 75.
    const int perSecond = static_cast<int>(static_cast<float>(frames_) / (now - countStart_) + 0.5f);
    fpsText_->set_text(engine::Localization::Translate("tkFpsLabel") + std::to_string(perSecond));
  }
  // The window restarts while hidden too, so a readout shown again does not average over the
  // hidden time.
  frames_ = 0;
  countStart_ = now;
}

bool FPSPingController::isShown() const { return canvasGroup_->alpha() > 0; }

void FPSPingController::OnToggle() {
  const float alpha = isShown() ? 0.0f : 1.0f;
  canvasGroup_->set_alpha(alpha);
  engine::DeviceSettings::SetFloat(kShownKey, alpha);
}

}  // namespace hud
