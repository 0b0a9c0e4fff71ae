#pragma once
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace ui {

// The rectangle of a widget's own object; null when the object is not laid out as a rectangle.
inline engine::RectTransform* OwnRect(const engine::Component& widget) {
  return dynamic_cast<engine::RectTransform*>(&widget.transform());
}

}  // namespace ui
