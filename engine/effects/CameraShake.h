#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rng.h"

namespace engine {

// Shakes its object (the run camera) about its resting local position: the offset is up to
// strength units and fades to nothing over the duration.
class CameraShake : public Component {
 public:
  // A new shake replaces one that is running.
  void Shake(float duration, float strength);
  bool isShaking() const { return remaining_ > 0; }
  Vector3 offset() const { return offset_; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Settle();

  Rng rng_{0xC0FFEEu};
  Vector3 offset_{0, 0, 0};
  float duration_ = 0;
  float remaining_ = 0;
  float strength_ = 0;
};

}  // namespace engine
