#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class RectTransform;
}

namespace ui {

// Fits its element, a full-screen canvas's child, to the screen's safe area, and again whenever the
// safe area or the orientation changes.
class PinToSafeArea final : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  void ApplySafeArea();

 private:
  void OnResetSafeZone();
  // The reset lands while the developer panel still changes the screen; fit once it settled.
  engine::Routine ApplyLater();

  engine::RectTransform* rectTransform_ = nullptr;
  engine::Rect lastSafeArea_;
  engine::Screen::Orientation lastOrientation_ = engine::Screen::Orientation::AutoRotation;
  core::Subscriptions subs_;
};

}  // namespace ui
