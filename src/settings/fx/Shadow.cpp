/*
 * Follows the target in LateUpdate at a height read once in Start, and switches its own object on
 * or off with the shadow setting.
 */
#include "src/settings/fx/Shadow.h"

#include "engine/GameObject.h"
#include "engine/effects/Material.h"
#include "src/settings/GameQualityController.h"

namespace settings {

std::shared_ptr<engine::Material> Shadow::Material() { return std::make_shared<engine::Material>("BlobShadow", kShader); }

void Shadow::Awake() {
  // Subscribed before the first Apply, which may switch the object off; a later event can then
  // switch it on again.
  subs_.Add<OnGameQualityChangeEvent>(this, &Shadow::Apply);
  Apply();
}

void Shadow::Start() { y_ = transform().position().y; }

void Shadow::LateUpdate() {
  if (!target_) return;
  const engine::Vector3 at = target_->position();
  transform().set_position(engine::Vector3(at.x, y_, at.z));
  transform().set_rotation(engine::Quaternion(1, 0, 0, 0));
}

void Shadow::Apply(const core::Untyped&) { gameObject().SetActive(GameQualityController::settings().isShadowsOn); }

}  // namespace settings
