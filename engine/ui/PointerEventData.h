#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

// What a pointer event tells its handler. Handlers may rewrite pointerPress (a slot handing the
// press on to the object it drags).
struct PointerEventData {
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};
  int button = 0;  // 0 left, 1 right, 2 middle
  Ref<GameObject> pointerPress;       // the object that took the press
  Ref<GameObject> pointerDrag;        // the object being dragged
  Ref<GameObject> pointerEnter;       // the object under the pointer
  Ref<GameObject> rawPointerPress;    // the object hit when pressed
  bool dragging = false;
};

}  // namespace engine
