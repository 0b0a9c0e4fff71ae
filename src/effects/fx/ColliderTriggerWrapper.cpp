/*
 * Passes trigger enter and exit to one listener each; without a listener the contact is dropped.
 */
#include "src/effects/fx/ColliderTriggerWrapper.h"

namespace effects {

void ColliderTriggerWrapper::OnTriggerEnter(engine::Collider& other) {
  if (onTriggerEnter_) onTriggerEnter_(other);
}

void ColliderTriggerWrapper::OnTriggerExit(engine::Collider& other) {
  if (onTriggerExit_) onTriggerExit_(other);
}

}  // namespace effects
