/*
 * Run arms the sphere by storing its callback, and Update then counts the delay down and tests the
 * owner's distance until pick-up or timeout; a set onPickUp_ is what marks the sphere as live.
 */
#include "src/perks/HeroPerkSkillSphere.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "src/core/pools/PoolsManager.h"

namespace perks {

void HeroPerkSkillSphere::Run(engine::GameObject& owner, float destroyTime, std::function<void()> onPickUp) {
  owner_ = engine::Ref<engine::GameObject>(&owner);
  destroyTime_ = destroyTime;
  onPickUp_ = std::move(onPickUp);
  pickUpDelay_ = kPickUpDelay;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("RobotSphereAppear", transform().position());
}

void HeroPerkSkillSphere::Update() {
  if (!onPickUp_) return;
  // The lifetime also runs out during the delay.
  if (engine::Time::time() > destroyTime_) {
    Despawn();
    return;
  }
  if (pickUpDelay_ > 0.0f) {
    pickUpDelay_ -= engine::Time::deltaTime();
    return;
  }
  if (!owner_ || glm::distance(owner_->transform().position(), transform().position()) >= pickUpDistance) return;
  // Moved out first because Despawn clears onPickUp_, and called last so that the callback finds
  // the sphere already disarmed.
  std::function<void()> picked = std::move(onPickUp_);
  Despawn();
  picked();
}

void HeroPerkSkillSphere::OnDisable() {
  onPickUp_ = nullptr;
  owner_ = {};
}

void HeroPerkSkillSphere::Despawn() {
  onPickUp_ = nullptr;
  owner_ = {};
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

}  // namespace perks
