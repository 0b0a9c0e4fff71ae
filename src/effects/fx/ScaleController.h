#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/effects/fx/ScaleSteps.h"

namespace effects {

// Grows or shrinks its object smoothly, on this client only, by fractions of its normal size.
class ScaleController final : public engine::Component {
 public:
  // Set in the scene: the object's normal size; its scale when it is created otherwise.
  void set_defaultScale(engine::Vector3 scale) { defaultScale_ = scale; }

  void Awake() override { defaultScale_ = transform().localScale(); }

  // A negative fraction undoes a positive one; changes run one after the other.
  void ChangeScale(float scalePercent);
  bool isScaling() const { return steps_.busy(); }

 private:
  engine::Routine Change(float scalePercent);

  engine::Vector3 defaultScale_{1.0f};
  ScaleSteps steps_;
};

}  // namespace effects
