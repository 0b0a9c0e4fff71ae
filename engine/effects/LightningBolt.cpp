/*
 * Looks each end up again on every call, so the bolt follows a moving object and uses the fixed
 * position when the Ref gives null.
 */
#include "engine/effects/LightningBolt.h"

#include "engine/GameObject.h"

namespace engine {

Vector3 LightningBolt::StartPoint() const {
  const GameObject* go = startObject_.get();
  return go ? go->transform().position() : startPosition_;
}

Vector3 LightningBolt::EndPoint() const {
  const GameObject* go = endObject_.get();
  return go ? go->transform().position() : endPosition_;
}

}  // namespace engine
