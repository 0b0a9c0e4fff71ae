/*
 * Copies the position in LateUpdate, after the frame's ordinary updates have moved the source;
 * without a source it does nothing.
 */
#include "src/settings/fx/SetLocalPositionFromObject.h"

#include "engine/GameObject.h"

namespace settings {

void SetLocalPositionFromObject::LateUpdate() {
  if (!objTransform_) return;
  const engine::Vector3 from = objTransform_->localPosition();
  transform().set_localPosition(engine::Vector3(from.x, transform().localPosition().y, from.z));
}

}  // namespace settings
