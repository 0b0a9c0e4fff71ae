/*
 * Overwrites the object's rotation in every LateUpdate with a main camera, so turns made during
 * Update do not last.
 */
#include "src/hud/LookAtCamera.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/camera/Camera.h"

namespace hud {

void LookAtCamera::LateUpdate() {
  if (const engine::Camera* camera = engine::Camera::main()) {
    transform().set_rotation(engine::Quat::Inverse(camera->transform().rotation()));
  }
}

}  // namespace hud
