/*
 * Gives callers the scene point's position without a reference to it, reading the singleton afresh
 * on each call.
 */
#include "src/modes/SurvivalModeDamagePoint.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"

namespace modes {

engine::Vector3 SurvivalModeDamagePoint::GetPosition() {
  const SurvivalModeDamagePoint* point = engine::Singleton<SurvivalModeDamagePoint>::Get();
  return point ? point->transform().position() : engine::Vector3(0);
}

}  // namespace modes
