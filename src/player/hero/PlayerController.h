#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace player {

// The hero's movement controller: while canMove or canRotate is off the hero does not move or turn.
class PlayerController final : public engine::Component {
 public:
  bool canMove() const { return _canMove; }
  void set_canMove(bool value) { _canMove = value; }
  bool canRotate() const { return _canRotate; }
  void set_canRotate(bool value) { _canRotate = value; }
  // The hero's inverse-kinematics animation; teleports switch it back on when they end.
  const engine::Ref<engine::Component>& animatorIK() const { return _animatorIK; }

 private:
  bool _canMove = true;
  bool _canRotate = true;
  engine::Ref<engine::Component> _animatorIK;
};

}  // namespace player
