/*
 * Turns the safe area into anchors, as fractions of the screen, so that a zero size delta makes
 * the rectangle span exactly that area.
 */
#include "engine/ui/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void SafeArea::LateUpdate() {
  const Rect area = Screen::safeArea();
  if (area.x != applied_.x || area.y != applied_.y || area.width != applied_.width ||
      area.height != applied_.height || Screen::size() != screen_) {
    Apply();
  }
}

void SafeArea::Apply() {
  auto* rt = GetComponent<RectTransform>();
  const Vector2 screen = Screen::size();
  // Leaves applied_ and screen_ untouched, so a later LateUpdate can still see a difference and
  // try again.
  if (!rt || screen.x <= 0 || screen.y <= 0) return;
  applied_ = Screen::safeArea();
  screen_ = screen;
  // On a screen 2000 high, a safe area from y 100 with height 1800 gives anchors 0.05 and 0.95.
  rt->set_anchorMin({applied_.x / screen.x, applied_.y / screen.y});
  rt->set_anchorMax({applied_.xMax() / screen.x, applied_.yMax() / screen.y});
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
}

}  // namespace engine
