#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace hud {

// The scene's pointer position, in screen pixels, that the cooldown tooltip and some skills aim
// with; it follows the pointer each frame.
class CursorController final : public engine::Component {
 public:
  // The scene's holder, found once and remembered; null in a scene without one.
  static CursorController* Get();

  void Update() override;

  engine::Vector3 GetMousePosition() const { return curCursorPosition_; }

 private:
  engine::Vector3 curCursorPosition_{0, 0, 0};
};

}  // namespace hud
