/*
 * Plays a boss's dash from a single RPC: the master settles the landing point, the damage and a
 * block of projectile ids, and every client then runs the same Charge coroutine on them. Charge
 * pauses the position stream at its start, so its own end, a death and a despawn each have to
 * resume it and clear the warning. The completion callback exists only where
 * StartChargeProjectiles ran, hence the test before each call.
 */
#include "src/mobskills/WaspBossChargeProjectiles.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobTurn.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

namespace {
constexpr const char* kWaspCall = "WaspChargeProjectilesRPC";
}  // namespace

void WaspBossChargeProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc(kWaspCall, &WaspBossChargeProjectiles::WaspChargeProjectilesRPC, engine::Sender::Master());
  t.Method("OnDespawned", &WaspBossChargeProjectiles::OnDespawned);
}

void WaspBossChargeProjectiles::Awake() {
  mobController_ = GetComponent<mobs::MobController>();
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    // Stopping the coroutine skips its last lines, so the listener does their work itself, down to
    // telling the caller. Without that call, whoever waits for the dash to end would wait on after
    // the boss's death.
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      if (charge_) StopCoroutine(charge_);
      charge_ = {};
      HideAlert();
      // Every client: the dash stops where the boss fell and its position stream runs again.
      SetSynchronized(true);
      if (onComplete_) onComplete_();
    });
  }
}

void WaspBossChargeProjectiles::OnDestroy() {
  // The listener captures this, so it has to leave the health's event before the component is
  // gone.
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
  HideAlert();
}

void WaspBossChargeProjectiles::OnDespawned() {
  if (charge_) StopCoroutine(charge_);
  charge_ = {};
  HideAlert();
  SetSynchronized(true);
  // Dropped without being called, so a later death or dash cannot reach the former caller.
  onComplete_ = nullptr;
}

engine::Vector3 WaspBossChargeProjectiles::LandingPoint(engine::Vector3 direction) const {
  const engine::Vector3 origin = transform().TransformPoint(values_.castPoint);
  // Layer numbers are bit positions, hence the shifts. Colliders on other layers, and triggers on
  // these two, do not shorten the dash.
  const std::uint32_t walls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, direction, hit, values_.maxDistance, walls, engine::QueryTriggerInteraction::Ignore)) {
    // For a unit direction, a wall hit 10 units from the cast point gives a landing point 7 units
    // out.
    return hit.point - direction * kWallBackOff;
  }
  return origin + direction * values_.maxDistance;
}

void WaspBossChargeProjectiles::StartChargeProjectiles(std::function<void()> onComplete, const engine::GameObject* target) {
  onComplete_ = std::move(onComplete);
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  // No call can go out without both, so the task is told at once instead of waiting for a dash
  // that never starts.
  if (!controller || !view) {
    if (onComplete_) onComplete_();
    return;
  }
  engine::Vector3 direction = transform().forward();
  if (target) {
    const engine::Vector3 to = target->transform().position() - transform().position();
    // A target on the very same spot gives a zero vector, which cannot be normalized; the forward
    // direction stays.
    if (glm::dot(to, to) > 0) direction = glm::normalize(to);
  }
  // Level, but not lengthened again: a steep aim makes a shorter dash.
  direction.y = 0;
  // An aim of (0.6, 0.8, 0) is now (0.6, 0, 0): with a maxDistance of 10 and no wall in the way,
  // the dash lands 6 units out.
  const engine::Vector3 point = LandingPoint(direction);
  int damage = values_.damage;
  // Settled here and sent along, so each client's shots carry the same damage. The mode adjustment
  // comes first and the boss step works on its result.
  if (controller->IsBoss()) {
    damage = MobSkillCast::WithBossPlayers(*controller, MobSkillCast::ModeAdjustedDamage(*controller, damage));
  }
  // The whole block is taken before the call goes out, so clients can number their shots from
  // firstID without asking again.
  const std::int32_t firstID = MobSkillCast::ReserveIds(*controller, kReservedIds);
  view->RPC<&WaspBossChargeProjectiles::WaspChargeProjectilesRPC>(
      realtime::RpcTarget::All, std::int32_t{MobSkillCast::Pack(point.x)}, std::int32_t{MobSkillCast::Pack(point.z)},
      std::int32_t{damage}, firstID);
}

void WaspBossChargeProjectiles::WaspChargeProjectilesRPC(std::int32_t x, std::int32_t z, std::int32_t damage,
                                                         std::int32_t ID) {
  // Only x and z travel; the height is the boss's own on this client, which keeps the dash level.
  const engine::Vector3 point(MobSkillCast::UnpackReceived(x, kWaspCall), transform().position().y,
                              MobSkillCast::UnpackReceived(z, kWaspCall));
  // A new call replaces a charge still running; two coroutines would otherwise move the same
  // transform.
  if (charge_) StopCoroutine(charge_);
  charge_ = StartCoroutine(Charge(point, damage, ID));
}

engine::Routine WaspBossChargeProjectiles::Charge(engine::Vector3 point, int damage, std::int32_t firstID) {
  // Off for the whole routine, or streamed positions would compete with the ones set below.
  SetSynchronized(false);
  co_await MobTurn::TurnTo(transform(), point);
  ShowAlert();
  co_await engine::WaitForSeconds{values_.chargeDelay};
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->RoundStrikeAnimRPC();
  }
  HideAlert();
  // The death listener stops a charge under way; this catches a call that arrives when the boss is
  // already dead. The closing steps below still run.
  if (!Dead()) {
    const engine::Vector3 to = point - transform().position();
    float left = glm::length(to);
    // Already on the point, left is 0: the division is avoided and the loop does not run.
    const engine::Vector3 direction = left > 0 ? to / left : engine::Vector3(0);
    float pairTimer = 0;
    int fired = 0;
    while (left > 0) {
      const engine::Vector3 step = direction * values_.speed * engine::Time::deltaTime();
      transform().set_position(transform().position() + step);
      left -= glm::length(step);
      // With 0.1 left and a step of 0.25 the boss would overshoot by 0.15. Snapping to the point
      // ends the dash in the same place on every client, whatever its frame times.
      if (left < 0) transform().set_position(point);
      // The timer starts at 0, so the first pair leaves with the first step.
      if (pairTimer <= 0) {
        pairTimer = values_.delay;
        // The last pair starts at fired = 198 and takes offsets 198 and 199. At 200 the error is
        // logged, and the extra increment to 201 keeps both branches shut for the rest of the
        // dash.
        if (fired + 2 <= kReservedIds) {
          CastProjectiles(MobSkillCast::IdAt(firstID, fired), damage);
          fired += 2;
        } else if (fired == kReservedIds) {
          engine::Log::Error("the dash of " + gameObject().name() + " used its " + std::to_string(kReservedIds) +
                             " ids; it fires no more pairs");
          ++fired;
        }
      }
      co_await engine::NextFrame{};
      pairTimer -= engine::Time::deltaTime();
    }
  }
  co_await engine::WaitForSeconds{values_.completeDelay};
  SetSynchronized(true);
  // Cleared before the callback: isCharging() is then already false, and a dash started from
  // inside the callback keeps its handle.
  charge_ = {};
  // Kept: a death after the dash tells the task once more, which it tolerates.
  if (onComplete_) onComplete_();
}

void WaspBossChargeProjectiles::CastProjectiles(std::int32_t id, int damage) {
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  // A projectile named in the skill's values wins; an empty name falls back to the mob's own.
  const std::string& templateName =
      values_.projectilePrefab.empty() ? controller->projectile() : values_.projectilePrefab;
  const engine::Vector3 from = transform().TransformPoint(values_.castPoint);
  const float yaw = MobSkillCast::Yaw(transform());
  for (int i = 0; i < 2; ++i) {
    // At a yaw of 30 the pair flies at 120 and -60.
    const engine::Quaternion rotation = MobSkillCast::YawRotation(yaw + (i == 0 ? 90.0f : -90.0f));
    skills::Projectile* projectile =
        MobSkillCast::Launch(*controller, templateName, from, rotation, MobSkillCast::IdAt(id, i), damage);
    // A failed launch costs only its own side; the other shot still goes out under its own id.
    if (!projectile) continue;
    projectile->SetStartPosition(controller->firePoint());
    projectile->Run();
  }
}

bool WaspBossChargeProjectiles::Dead() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isDead();
}

void WaspBossChargeProjectiles::SetSynchronized(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

void WaspBossChargeProjectiles::ShowAlert() {
  // A charge replaced during its warning leaves its alert up; it must go before alert_ is
  // overwritten, or nothing could remove it.
  HideAlert();
  if (values_.prefab.empty()) return;
  alert_ = core::PoolsManager::Inst(values_.prefab, transform().position(), transform().rotation());
}

void WaspBossChargeProjectiles::HideAlert() {
  if (engine::GameObject* alert = alert_.get()) core::PoolsManager::DespawnOrDestroy(*alert);
  // Forgotten at once, so the next of the several callers finds nothing and cannot despawn the
  // same object twice.
  alert_ = nullptr;
}

}  // namespace mobskills
