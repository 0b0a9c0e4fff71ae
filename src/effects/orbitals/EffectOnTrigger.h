#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/effects/orbitals/OrbitObjectType.h"

namespace effects {

class OrbitalsController;

// The touching part of a frost or lightning ball: a mob it touches is reported to the hero's
// orbitals, which decide whether this client sends the ball's effect.
class EffectOnTrigger final : public engine::Component {
 public:
  void set_orbitObject(OrbitObjectType type) { orbitObject_ = type; }
  void Set(OrbitalsController& controller);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  OrbitObjectType orbitObject_ = OrbitObjectType::frostball;
  engine::Ref<OrbitalsController> orbitalsController_;
};

}  // namespace effects
