/*
 * Fires repeated volleys from a coroutine: StartShoot keeps the owner and starts Volleys, which
 * waits and calls Volley until StopShoot cancels it. Each volley builds its fan from the hand's
 * rotation at that moment and gives it to the owner's MobController to cast. Set has to come
 * before StartShoot, because the first delay is read as the loop begins.
 */
#include "src/mobskills/HandProjectileShootController.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"

namespace mobskills {

namespace {
// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void HandProjectileShootController::Set(Values values, engine::GameObject* firePoint) {
  values_ = std::move(values);
  firePoint_ = firePoint;
}

void HandProjectileShootController::StartShoot(engine::GameObject* owner) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  owner_ = owner;
  // A loop already running is stopped first, so a second start begins the delay again instead of
  // doubling the fire.
  StopShoot();
  volleys_ = StartCoroutine(Volleys());
}

void HandProjectileShootController::StopShoot() {
  if (volleys_) StopCoroutine(volleys_);
  volleys_ = {};
}

engine::Routine HandProjectileShootController::Volleys() {
  co_await engine::WaitForSeconds{values_.firstShootDelay};
  while (true) {
    Volley();
    co_await engine::WaitForSeconds{values_.coolDown};
  }
}

void HandProjectileShootController::Volley() {
  mobs::MobController* owner = mobs::MobController::GetMobController(owner_.get());
  if (!owner) return;
  // Back the way the hand came.
  const engine::Vector3 euler = engine::Quat::EulerAngles(transform().rotation() * engine::Quat::Euler(0, 180, 0));
  const float pitch = Positive(euler.x);
  const float yaw = Positive(euler.y);
  const float roll = Positive(euler.z);
  shots_.clear();
  for (int k = 0; k < values_.projectileCount; ++k) {
    core::CastProjectileData shot;
    shot.damage = values_.damage;
    // Three shots 15 degrees apart get offsets of -15, 0 and 15.
    shot.rotation = engine::Quat::Euler(pitch, yaw + YawOffset(k, values_.projectileCount, values_.projectileAngle), roll);
    shot.projGo = values_.projectile;
    shots_.push_back(shot);
  }
  engine::GameObject* firePoint = firePoint_.get();
  owner->CastProjectilesFromPoint(shots_, (firePoint ? firePoint->transform() : transform()).position());
  if (!values_.shootSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(values_.shootSound, transform().position());
  }
}

}  // namespace mobskills
