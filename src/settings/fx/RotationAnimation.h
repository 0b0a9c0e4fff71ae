#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace settings {

// Turns its object by rotateSpeed degrees every frame about one world axis, while enabled.
class RotationAnimation final : public engine::Component {
 public:
  // Any value but y and z turns about x.
  enum class Axis : std::int32_t { x = 0, y = 1, z = 2 };

  void Setup(float rotateSpeed, Axis axis);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Rotate();

  float rotateSpeed_ = 1;
  Axis axis_ = Axis::z;
  engine::Coroutine rotation_;
};

}  // namespace settings
