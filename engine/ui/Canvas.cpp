/*
 * Sizes a root overlay canvas to the screen and keeps enabled canvases listed in CanvasRegistry,
 * which runs the per-frame pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

// Kept above zero because FitToScreen divides by it.
void Canvas::set_scaleFactor(float factor) { scaleFactor_ = std::max(0.0001f, factor); }

RectTransform& Canvas::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

void Canvas::FitToScreen() {
  if (renderMode_ != RenderMode::ScreenSpaceOverlay) return;
  const Transform* holder = transform().parent();
  if (holder && holder->gameObject().GetComponentInParent<Canvas>()) return;
  RectTransform& rt = rectTransform();
  // With both anchors on one point, sizeDelta is the size itself. A 1920 wide screen at factor 2
  // gets width 960, which the local scale brings back to 1920.
  rt.set_anchorMin({0, 0});
  rt.set_anchorMax({0, 0});
  rt.set_pivot({0.5f, 0.5f});
  rt.set_localScale(Vector3(scaleFactor_, scaleFactor_, 1));
  rt.set_sizeDelta(Screen::size() / scaleFactor_);
  rt.set_localPosition(Vector3(Screen::size() / 2.0f, 0));
}

// A nested canvas is found first, so the outer one answers false for its objects.
bool Canvas::Draws(const GameObject& go) const { return go.GetComponentInParent<Canvas>() == this; }

void Canvas::ForceUpdateCanvases() { CanvasRegistry::Get().UpdateAll(); }

void Canvas::Awake() { FitToScreen(); }

void Canvas::OnEnable() { CanvasRegistry::Get().Add(*this); }

void Canvas::OnDisable() { CanvasRegistry::Get().Remove(*this); }

}  // namespace engine
