/*
 * Sets the model handed to SetModel to an absolute yaw each frame while the Projectile found in
 * Awake is running. Update does nothing until both references exist, so Awake and SetModel may
 * come in either order.
 */
#include "src/perks/NinjaSurikenRotating.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "src/skills/projectiles/Projectile.h"

namespace perks {

void NinjaSurikenRotating::SetModel(engine::Transform& model) {
  objectTransform_ = engine::Ref<engine::GameObject>(&model.gameObject());
}

void NinjaSurikenRotating::Awake() { projectile_ = engine::Ref<skills::Projectile>(GetComponent<skills::Projectile>()); }

void NinjaSurikenRotating::Update() {
  const skills::Projectile* projectile = projectile_.get();
  engine::GameObject* model = objectTransform_.get();
  if (!projectile || !model || !projectile->isRunning()) return;
  // Scaled by frame time: at 720 degrees per second a 0.05 s frame adds 36.
  curAngle_ += engine::Time::deltaTime() * rotateSpeed;
  model->transform().set_rotation(engine::Quat::Euler(0, curAngle_, 0));
}

}  // namespace perks
