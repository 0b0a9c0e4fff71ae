/*
 * Counts a cooldown down by frame time and paints the share still left as the image's fill.
 */
#include "src/hud/CooldownFill.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace hud {

void CooldownFill::Awake() { Clear(); }

void CooldownFill::Update() {
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - engine::Time::deltaTime());
  Paint();
}

void CooldownFill::Show(float seconds) {
  total_ = std::max(0.0f, seconds);
  left_ = total_;
  Paint();
}

void CooldownFill::Clear() { Show(0); }

void CooldownFill::Paint() {
  engine::Image* image = GetComponent<engine::Image>();
  if (!image) return;
  // With 2 of 8 seconds left the fill is 0.25; a total of 0 skips the division.
  image->set_fillAmount(total_ > 0 ? left_ / total_ : 0);
  image->set_enabled(left_ > 0);
}

}  // namespace hud
