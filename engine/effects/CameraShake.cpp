/*
 * Each LateUpdate takes the previous offset back out of the local position before adding a new
 * random one, so successive offsets don't add up.
 */
#include "engine/effects/CameraShake.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void CameraShake::Shake(float duration, float strength) {
  // Leaves a running shake untouched, and keeps LateUpdate from dividing by zero.
  if (duration <= 0) return;
  duration_ = duration;
  remaining_ = duration;
  strength_ = strength;
}

void CameraShake::LateUpdate() {
  if (remaining_ <= 0) return;
  // The game may have moved the camera this frame: shake about where it put it.
  remaining_ -= Time::deltaTime();
  if (remaining_ <= 0) {
    Settle();
    return;
  }
  const Vector3 rest = transform().localPosition() - offset_;
  // Linear fade: strength 2 with 0.25 of 0.5 seconds left allows up to 1 per axis.
  const float amount = strength_ * remaining_ / duration_;
  offset_ = Vector3(rng_.NextFloat() * 2 - 1, rng_.NextFloat() * 2 - 1, rng_.NextFloat() * 2 - 1) * amount;
  transform().set_localPosition(rest + offset_);
}

void CameraShake::OnDisable() { Settle(); }

void CameraShake::Settle() {
  transform().set_localPosition(transform().localPosition() - offset_);
  offset_ = Vector3(0);
  remaining_ = 0;
}

}  // namespace engine
