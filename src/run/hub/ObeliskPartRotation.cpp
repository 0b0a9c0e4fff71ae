/*
 * Turns each live block a little per frame while the flag is up, reading the heading back from the
 * block itself, so a restart after a stop begins again from zero.
 */
#include "src/run/hub/ObeliskPartRotation.h"

#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace run {

void ObeliskPartRotation::StartRotation() { isRun_ = true; }

void ObeliskPartRotation::StopRotation() {
  isRun_ = false;
  for (const Block& b : blocks_) {
    if (engine::Transform* block = b.GetBlock()) block->set_localRotation(engine::Quat::identity());
  }
}

void ObeliskPartRotation::Update() {
  if (!isRun_) return;
  const float dt = engine::Time::deltaTime();
  for (const Block& b : blocks_) {
    engine::Transform* block = b.GetBlock();
    if (!block) continue;
    // A pure turn about the vertical: any tilt is dropped.
    const float heading = block->localEulerAngles().y;
    // At 90 degrees a second, a frame of 0.02 seconds adds 1.8 degrees.
    block->set_localRotation(engine::Quat::Euler(0.0f, heading + dt * b.GetSpeed(), 0.0f));
  }
}

}  // namespace run
