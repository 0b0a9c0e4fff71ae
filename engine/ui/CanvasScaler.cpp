/*
 * Turns the screen size into a scale factor for the Canvas found through GetComponent, and does
 * nothing without one.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void CanvasScaler::set_matchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ComputeScale(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0) return constantScale_;
  const float logW = std::log2(screen.x / reference_.x);
  const float logH = std::log2(screen.y / reference_.y);
  // A 1600x600 screen against 800x600 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
  return std::pow(2.0f, logW + (logH - logW) * match_);
}

void CanvasScaler::Apply() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->set_scaleFactor(ComputeScale(Screen::size()));
}

}  // namespace engine
