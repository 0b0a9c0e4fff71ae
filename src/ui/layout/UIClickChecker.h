/*
 * Folds six pointer callbacks into one flag that other code polls through IsClick. Down,
 * begin-drag and drag raise it; up, exit and end-drag lower it, so the latest event decides the
 * answer.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace ui {

// Whether the pointer is pressed or dragging on its element right now.
class UIClickChecker final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerExitHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IBeginDragHandler {
 public:
  bool IsClick() const { return isClick_; }

  void OnPointerDown(engine::PointerEventData&) override { isClick_ = true; }
  void OnPointerUp(engine::PointerEventData&) override { isClick_ = false; }
  void OnPointerExit(engine::PointerEventData&) override { isClick_ = false; }
  // A drag raises the flag again after an exit lowered it: down, exit, drag reads true until an
  // up, exit or end-drag arrives.
  void OnDrag(engine::PointerEventData&) override { isClick_ = true; }
  void OnEndDrag(engine::PointerEventData&) override { isClick_ = false; }
  void OnBeginDrag(engine::PointerEventData&) override { isClick_ = true; }

 private:
  bool isClick_ = false;
};

}  // namespace ui
