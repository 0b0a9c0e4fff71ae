/*
 * Lays objects out on a ring and turns it every frame. Positions are local to the ring, so
 * LateUpdate only has to rotate the ring itself, and UpdateRadius is needed only when the objects
 * or the radius change.
 */
#include "src/effects/orbitals/OrbitalObject.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/orbitals/DamageOnTrigger.h"

namespace effects {

void OrbitalObject::AddObject(engine::GameObject& object) {
  object.transform().SetParent(&transform(), false);
  curObjects_.emplace_back(&object);
  UpdateRadius();
}

void OrbitalObject::UpdateRadius() {
  // Objects destroyed elsewhere leave empty references; dropping them closes their gaps and lets
  // the loop below dereference every entry.
  std::erase_if(curObjects_, [](const auto& ref) { return !ref; });
  const float step = curObjects_.empty() ? 0.0f : 360.0f / static_cast<float>(curObjects_.size());
  for (std::size_t k = 0; k < curObjects_.size(); ++k) {
    const float degrees = step * static_cast<float>(k);
    const float rad = degrees * engine::Mathf::Deg2Rad;
    engine::Transform& at = curObjects_[k]->transform();
    // With four objects the step is 90 degrees, so the second sits at (radius, 0, 0) and is turned
    // 90 degrees to face outward.
    at.set_localPosition(engine::Vector3(std::sin(rad), 0, std::cos(rad)) * radius);
    at.set_localRotation(engine::Quat::Euler(0, degrees, 0));
  }
}

void OrbitalObject::IncreaseSize(float coef) {
  for (const auto& ref : curObjects_) {
    // The scale is set, not multiplied, so coef is the final size and repeated calls do not build
    // up.
    if (ref) ref->transform().set_localScale(engine::Vector3(coef));
  }
}

void OrbitalObject::UpdateFireballDamage(float coef) {
  for (const auto& ref : curObjects_) {
    if (auto* damage = ref ? ref->GetComponent<DamageOnTrigger>() : nullptr) damage->SetDamageCoef(coef);
  }
}

void OrbitalObject::Clear() {
  // Walks backwards because a child that leaves the ring shifts the indices of those after it.
  for (int i = transform().childCount() - 1; i >= 0; --i) {
    core::PoolsManager::DespawnOrDestroy(transform().GetChild(i).gameObject());
  }
  curObjects_.clear();
}

void OrbitalObject::LateUpdate() {
  transform().set_rotation(engine::Quat::Euler(0, curAngle, 0));
  curAngle += speed * engine::Time::deltaTime();
}

}  // namespace effects
