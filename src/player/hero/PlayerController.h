#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace player {

// The hero's movement controller: while canMove or canRotate is off the hero does not move or turn.
class PlayerController final : public engine::Component {
 public:
  bool canMove() const { return _canMove; }
  void set_canMove(bool value) { _canMove = value; }
  bool canRotate = true;
  // The hero's inverse-kinematics animation; teleports switch it back on when they end.
  engine::Ref<engine::Component> animatorIK;

 private:
  bool _canMove = true;
};

}  // namespace player
