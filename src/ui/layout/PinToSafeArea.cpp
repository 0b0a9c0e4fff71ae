/*
 * Anchors an element to the screen's safe area. Update refits it when the area or orientation
 * differs from the last fit, while a reset event forces a refit after two frames.
 */
#include "src/ui/layout/PinToSafeArea.h"

#include "engine/ui/RectTransform.h"
#include "src/ui/OnResetSafeZoneEvent.h"

namespace ui {

void PinToSafeArea::Awake() {
  rectTransform_ = GetComponent<engine::RectTransform>();
  ApplySafeArea();
  subs_.Add<OnResetSafeZoneEvent>(this, &PinToSafeArea::OnResetSafeZone);
}

void PinToSafeArea::Update() {
  const engine::Rect area = engine::Screen::safeArea();
  if (area.x != lastSafeArea_.x || area.y != lastSafeArea_.y || area.width != lastSafeArea_.width ||
      area.height != lastSafeArea_.height || engine::Screen::orientation() != lastOrientation_) {
    ApplySafeArea();
  }
}

void PinToSafeArea::ApplySafeArea() {
  const engine::Rect area = engine::Screen::safeArea();
  const engine::Vector2 screen = engine::Screen::size();
  if (rectTransform_) {
    // Anchors are fractions of the screen: on a width of 2000, an area from 100 to 1900 gives 0.05
    // and 0.95.
    rectTransform_->set_anchorMin({area.x / screen.x, area.y / screen.y});
    rectTransform_->set_anchorMax({area.xMax() / screen.x, area.yMax() / screen.y});
  }
  // Recording what was fitted stops Update from refitting every frame.
  lastSafeArea_ = area;
  lastOrientation_ = engine::Screen::orientation();
}

void PinToSafeArea::OnResetSafeZone() { StartCoroutine(ApplyLater()); }

engine::Routine PinToSafeArea::ApplyLater() {
  co_await engine::WaitFrames{2};
  ApplySafeArea();
}

}  // namespace ui
