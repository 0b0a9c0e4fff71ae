#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace heroes {

// The scene's hero movement control (the touch stick).
class HeroesControl final : public engine::Component {
 public:
  bool isMooving() const { return isMooving_; }
  const engine::Vector2& direction() const { return direction_; }
  // The direction the control reads from its touch (zero without one); recomputes isMooving.
  void SetDirection(const engine::Vector2& direction);
  // Takes effect at the next direction read.
  void SetBlocked(bool blocked);

 private:
  void UpdateMooving();

  engine::Vector2 direction_{0.0f, 0.0f};
  bool isBlocked_ = false;
  bool isMooving_ = false;
};

}  // namespace heroes
