/*
 * Each LateUpdate takes the viewport's world rectangle, narrows it by the viewport of every scroll
 * view further up, and walks the content against the result. A row with a canvas group is switched
 * on or off whole through that group; an object without one is searched further down. Nothing is
 * kept between passes, so rows that moved or were added are picked up by the next one.
 */
#include "src/ui/widgets/ScrollClip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {
namespace {

// Within the window up to a pixel of rounding.
bool Inside(const engine::Rect& row, const engine::Rect& window) {
  // With a window starting at 0, a row starting at -0.6 still counts as inside and one at -1.5
  // does not.
  constexpr float kSlack = 1.0f;
  return row.x >= window.x - kSlack && row.xMax() <= window.xMax() + kSlack && row.y >= window.y - kSlack &&
         row.yMax() <= window.yMax() + kSlack;
}

void Clip(engine::Transform& under, const engine::Rect& window) {
  for (int i = 0; i < under.childCount(); ++i) {
    engine::GameObject& row = under.GetChild(i).gameObject();
    auto* group = row.GetComponent<engine::CanvasGroup>();
    const auto* rect = row.GetComponent<engine::RectTransform>();
    if (group && rect) {
      const bool inside = Inside(rect->worldRect(), window);
      group->set_alpha(inside ? 1.0f : 0.0f);
      group->set_blocksRaycasts(inside);
      group->set_interactable(inside);
      // The walk stops at a row with a group, so groups nested inside it keep their own state.
      continue;
    }
    // A view within clips its own rows.
    if (!row.GetComponent<ScrollClip>()) Clip(row.transform(), window);
  }
}

// A view inside another scrolls within what the outer one shows.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  // Rectangles that do not meet get a size of zero, not a negative one: x spans 0 to 100 and 150
  // to 250 give x = 150 and width max(0, 100 - 150) = 0.
  return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

}  // namespace

engine::ScrollRect* ScrollClip::scroll() const { return gameObject().GetComponent<engine::ScrollRect>(); }

void ScrollClip::LateUpdate() {
  engine::ScrollRect* view = scroll();
  if (!view || !view->content()) return;
  engine::Rect window = view->viewport().worldRect();
  // Starts at the parent, since this view's own viewport is already the window, and goes on to the
  // root because views can nest more than one deep.
  for (engine::Transform* up = transform().parent(); up; up = up->parent()) {
    if (const auto* outer = up->gameObject().GetComponent<engine::ScrollRect>()) window = Intersect(window, outer->viewport().worldRect());
  }
  Clip(*view->content(), window);
}

}  // namespace ui
