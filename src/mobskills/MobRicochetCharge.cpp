/*
 * Plans a bouncing rush once and replays it from the sent points. StartCharge stores the callback,
 * lets Path trace the legs by raycast and sends their packed x and z; RicochetCharge unpacks them
 * and starts Charge, which winds up, runs the legs, rests and reports. Position syncing is off
 * while Charge moves the body, so whatever cuts a charge short has to turn it on again, as
 * EndCharge does for death and despawn.
 */
#include "src/mobskills/MobRicochetCharge.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManager.h"

namespace mobskills {

namespace {
constexpr const char* kRicochetCall = "RicochetCharge";
}  // namespace

void MobRicochetCharge::BindMethods(engine::MethodTable& t) {
  t.Rpc(kRicochetCall, &MobRicochetCharge::RicochetCharge, engine::Sender::Master());
  t.Method("OnDespawned", &MobRicochetCharge::OnDespawned);
}

void MobRicochetCharge::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      // Every client: the rush stops where the boss fell and its position stream runs again.
      EndCharge(true);
      if (onComplete_) onComplete_();
    });
  }
}

void MobRicochetCharge::OnDestroy() {
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
  HideAlert();
}

void MobRicochetCharge::OnDespawned() {
  EndCharge(true);
  // Dropped so that a reused mob does not report to the task of its former life.
  onComplete_ = nullptr;
}

std::vector<engine::Vector3> MobRicochetCharge::Path() const {
  const std::uint32_t walls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  const engine::Vector3 facing = transform().forward();
  std::vector<engine::Vector3> points;
  float remaining = values_.distance;
  engine::Vector3 origin = transform().TransformPoint(values_.castPoint);
  engine::Vector3 direction = facing;
  // With distance 20 and a wall 8 straight ahead, the first point lies at the wall, less the
  // back-off, and 12 remain. The direction turns round, and if nothing is in the way the second
  // point lies 12 back from the wall.
  while (remaining > 0) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, remaining, walls, engine::QueryTriggerInteraction::Ignore)) {
      points.push_back(origin + direction * remaining);
      break;
    }
    // Backed off along the facing at the cast, whatever the leg.
    points.push_back(hit.point - facing * kWallBackOff);
    const float travelled = glm::distance(hit.point, origin);
    // A hit at no distance uses up none of the path, so going on could loop forever.
    if (travelled <= 0) break;
    remaining -= travelled;
    direction = direction - 2 * glm::dot(direction, hit.normal) * hit.normal;
    // The later legs stay level even if the wall leans.
    direction.y = 0;
    // The next leg is measured from the wall itself, not from the backed-off point, so the
    // back-off does not change the length left.
    origin = hit.point;
  }
  return points;
}

void MobRicochetCharge::StartCharge(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) {
    if (onComplete_) onComplete_();
    return;
  }
  const std::vector<engine::Vector3> points = Path();
  std::vector<std::int32_t> x, z;
  x.reserve(points.size());
  z.reserve(points.size());
  for (const engine::Vector3& p : points) {
    x.push_back(MobSkillCast::Pack(p.x));
    z.push_back(MobSkillCast::Pack(p.z));
  }
  view->RPC<&MobRicochetCharge::RicochetCharge>(realtime::RpcTarget::All, x, z);
}

void MobRicochetCharge::RicochetCharge(const std::vector<std::int32_t>& xCoords, const std::vector<std::int32_t>& zCoords) {
  // Only x and z are sent; the height is the one this client's own copy has now.
  std::vector<engine::Vector3> points = MobSkillCast::UnpackPoints(xCoords, zCoords, transform().position().y, kRicochetCall);
  if (charge_) StopCoroutine(charge_);
  charge_ = {};
  if (points.empty()) {
    // Nothing to run along: the task still hears the end.
    if (onComplete_) onComplete_();
    return;
  }
  charge_ = StartCoroutine(Charge(std::move(points)));
}

engine::Routine MobRicochetCharge::Charge(std::vector<engine::Vector3> points) {
  SetSynchronized(false);
  ShowAlert();
  player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  if (animator) animator->MobHandUpCast(true);
  co_await engine::WaitForSeconds{kWindUp};
  HideAlert();
  if (!Dead()) {
    // Kept outside the loop over the legs, so the rolling sound holds its rhythm round the
    // corners.
    float soundTimer = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Measured from where the body really is, so overshooting one corner does not carry on into
      // the next leg.
      const engine::Vector3 to = points[i] - transform().position();
      const float length = glm::length(to);
      const engine::Vector3 direction = length > 0 ? to / length : engine::Vector3(0);
      float remaining = length;
      while (remaining > 0) {
        if (soundTimer <= 0) {
          PlayRoll();
          soundTimer = kRollSoundEvery;
        }
        soundTimer -= engine::Time::deltaTime();
        const engine::Vector3 step = direction * values_.speed * engine::Time::deltaTime();
        transform().set_position(transform().position() + step);
        remaining -= glm::length(step);
        // Leaves before the wait, so the next leg begins in the same frame instead of pausing at
        // the corner.
        if (remaining <= 0) break;
        co_await engine::NextFrame{};
      }
      // Bounces lie between legs: three points give two sounds, and the final stop gives none.
      if (i + 1 < points.size() && engine::AudioManager::Exists()) {
        engine::AudioManager::Get().Play(kBounceSound, &transform());
      }
    }
  }
  // The last step may overshoot, so the charge ends exactly on the sent point.
  transform().set_position(points.back());
  co_await engine::WaitForSeconds{kRest};
  if (animator) animator->MobHandUpCast(false);
  SetSynchronized(true);
  // Emptied before the callback: if that starts another charge, RicochetCharge must not find this
  // routine and stop it.
  charge_ = {};
  if (onComplete_) onComplete_();
}

bool MobRicochetCharge::Dead() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isDead();
}

// Also fits when no charge runs: a missing coroutine or alert is skipped, and the hand pose is
// simply set to down.
void MobRicochetCharge::EndCharge(bool synchronize) {
  if (charge_) StopCoroutine(charge_);
  charge_ = {};
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->MobHandUpCast(false);
  }
  HideAlert();
  if (synchronize) SetSynchronized(true);
}

void MobRicochetCharge::SetSynchronized(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

void MobRicochetCharge::ShowAlert() {
  // Takes away an earlier alert first, since overwriting alert_ would leave it without an owner.
  HideAlert();
  if (values_.prefab.empty()) return;
  alert_ = core::PoolsManager::Inst(values_.prefab, transform().position(), transform().rotation());
}

void MobRicochetCharge::HideAlert() {
  if (engine::GameObject* alert = alert_.get()) core::PoolsManager::DespawnOrDestroy(*alert);
  // Forgotten once returned, so a second call does not despawn an object the pool may have handed
  // out again.
  alert_ = nullptr;
}

void MobRicochetCharge::PlayRoll() {
  if (!engine::AudioManager::Exists()) return;
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  engine::AudioManager::Get().PlayAtFor(kRollSound, transform().position(), hero ? &hero->transform() : nullptr);
}

}  // namespace mobskills
