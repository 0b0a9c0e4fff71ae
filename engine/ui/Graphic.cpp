/*
 * Looks up a graphic's canvas and works out its drawn colour on each call, storing neither;
 * rectTransform requires a RectTransform on the object, as the reference cast throws otherwise.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::drawnColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::GroupAlpha(gameObject());
  return c;
}

bool Graphic::IsDrawn() const { return alive() && isActiveAndEnabled() && canvas() != nullptr; }

}  // namespace engine
