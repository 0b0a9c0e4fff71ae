// The mob's volleys and timed rotation: the master decides, one remote call plays them everywhere.
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameModeController.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobs {

namespace {
// A boss's projectiles in these modes fly this much longer.
constexpr float kBossLifetimeBonus = 5.0f;

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Quaternion q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }
}  // namespace

// The sending side's gate: the casting methods use the network view right after it without a null
// check, so the view test must stay in here.
bool MobController::CanCast() const {
  const player::MobHealth* health = mobHealth_.get();
  return realtime::RealtimeClient::Get().isMasterClient() && health && !health->isDead() &&
         GetComponent<realtime::NetworkView>() != nullptr;
}

// Checked on arrival as well, since a mob alive on the master when the cast was sent may be dead
// on this client by now. No health component counts as dead.
bool MobController::IgnoresCasts() const {
  const player::MobHealth* health = mobHealth_.get();
  // Heard right after a resume, a volley is stale.
  const net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  return !health || health->isDead() || (network && network->IsPauseDelay());
}

const std::string& MobController::TemplateOf(const core::CastProjectileData& entry) const {
  return entry.projGo.empty() ? projectile_ : entry.projGo;
}

void MobController::CastProjectile(int damage, engine::Quaternion rotation, float speedOffset, const std::string& templateName,
                                   std::int32_t targetViewId, bool homing, float lifetimeOffset) {
  if (!CanCast()) return;
  // Raised before use: with the counter at 7 a single shot carries 8, and a volley of three
  // carries 8, 9 and 10. NoteLaunchedProjectileID lifts the counter to any higher id it is given,
  // so a new master goes on from there.
  ++projectileID_;
  GetComponent<realtime::NetworkView>()->RPC<&MobController::MobCastProjectile>(
      realtime::RpcTarget::All, templateName.empty() ? projectile_ : templateName, projectileID_, rotation,
      std::int32_t{damage}, speedOffset, homing, lifetimeOffset, targetViewId);
}

void MobController::CastProjectiles(std::span<const core::CastProjectileData> entries) {
  // The empty test also guards entries.back() below, since an empty span has no last element.
  if (!CanCast() || entries.empty()) return;
  engine::ValueArray packed;
  for (const core::CastProjectileData& entry : entries) {
    ++projectileID_;
    // ReadShot takes the fields by place and type, so this order and the int32 conversion must
    // change together with it.
    packed.emplace_back(engine::ValueArray{std::int32_t{entry.damage}, entry.velocityOffset, entry.rotation,
                                           entry.lifetimeOffset, entry.isHoming, projectileID_});
  }
  // One template travels for the whole volley, the last entry's; templates named by earlier
  // entries are not sent.
  GetComponent<realtime::NetworkView>()->RPC<&MobController::MobCastProjectiles>(realtime::RpcTarget::All,
                                                                                  TemplateOf(entries.back()), packed);
}

void MobController::CastProjectilesFromPoint(std::span<const core::CastProjectileData> entries, engine::Vector3 point) {
  if (!CanCast() || entries.empty()) return;
  engine::ValueArray packed;
  for (const core::CastProjectileData& entry : entries) {
    ++projectileID_;
    packed.emplace_back(engine::ValueArray{std::int32_t{entry.damage}, entry.velocityOffset, point, entry.rotation,
                                           entry.lifetimeOffset, entry.isHoming, projectileID_});
  }
  GetComponent<realtime::NetworkView>()->RPC<&MobController::MobCastProjectilesFromPoint>(realtime::RpcTarget::All,
                                                                                           TemplateOf(entries.back()), packed);
}

// Writes shot only after all the checks have passed, so a false result leaves it as it was.
bool MobController::ReadShot(const engine::Value& entry, bool withPoint, Shot& shot) {
  const auto* fields = entry.as<engine::ValueArray>();
  const std::size_t count = withPoint ? 7 : 6;
  if (!fields || fields->size() != count) return false;
  const engine::ValueArray& f = *fields;
  std::size_t i = 0;
  const auto* damage = f[i++].as<std::int32_t>();
  const auto* speed = f[i++].as<float>();
  // Without a point the index stays put: the rotation is then read from place 2, and with a point
  // from place 3.
  const engine::Vector3* point = withPoint ? f[i++].as<engine::Vector3>() : nullptr;
  const auto* rotation = f[i++].as<engine::Quaternion>();
  const auto* lifetime = f[i++].as<float>();
  const auto* homing = f[i++].as<bool>();
  const auto* id = f[i++].as<std::int32_t>();
  if (!damage || !speed || !rotation || !lifetime || !homing || !id || (withPoint && !point)) return false;
  if (!std::isfinite(*speed) || !std::isfinite(*lifetime) || !Finite(*rotation) || (point && !Finite(*point))) return false;
  // Shot's own member order, id first, not the order of the packed fields. The zero point is a
  // filler that MobCastProjectiles replaces with the mob's position.
  shot = {*id, *damage, *speed, *lifetime, *homing, point ? *point : engine::Vector3(0), *rotation};
  return true;
}

// Does not call Run: the callers do so once their last setting is in. A null from Launch is passed
// back, and they skip that shot.
skills::Projectile* MobController::SpawnProjectile(const std::string& templateName, const Shot& shot) {
  skills::Projectile* projectile = mobskills::MobSkillCast::Launch(*this, templateName, shot.point, shot.rotation, shot.id, shot.damage);
  if (!projectile) return nullptr;
  projectile->SetVelocityOffset(shot.speedOffset);
  projectile->SetLifetimeOffset(shot.lifetimeOffset);
  projectile->SetHoming(shot.homing);
  return projectile;
}

void MobController::MobCastProjectile(const std::string& templateName, std::int32_t id, engine::Quaternion rotation,
                                      std::int32_t damage, float speedOffset, bool homing, float lifetimeOffset,
                                      std::int32_t targetViewId) {
  if (IgnoresCasts()) return;
  if (!Finite(rotation) || !std::isfinite(speedOffset) || !std::isfinite(lifetimeOffset)) {
    engine::Log::Error("MobController: \"MobCastProjectile\" with a non-finite number dropped");
    return;
  }
  const Shot shot{id, damage, speedOffset, lifetimeOffset, true, transform().position(), rotation};
  skills::Projectile* projectile = SpawnProjectile(templateName, shot);
  if (!projectile) return;
  projectile->SetHoming(homing);
  if (homing) {
    // The target travels as a view id and is looked up on this client; if no such view is found,
    // the target is set to null.
    const realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(targetViewId);
    projectile->SetTarget(target ? &target->gameObject() : nullptr);
  }
  projectile->Run();
  onProjectileCast.Emit(*projectile);
  SpawnCastFx(rotation);
}

void MobController::MobCastProjectiles(const std::string& templateName, const engine::ValueArray& entries) {
  if (IgnoresCasts()) return;
  const run::GameModeType mode = run::GameModeController::gameMode();
  // Added on the receiving side, and only for this kind of volley: a boss's entry with an offset
  // of 1.5 gets 6.5 in expedition or trials and stays at 1.5 elsewhere.
  const float bonus = IsBoss() && (mode == run::GameModeType::expedition || mode == run::GameModeType::trials) ? kBossLifetimeBonus : 0.0f;
  for (const engine::Value& entry : entries) {
    Shot shot;
    if (!ReadShot(entry, false, shot)) {
      engine::Log::Error("MobController: a malformed \"MobCastProjectiles\" entry dropped");
      continue;
    }
    shot.point = transform().position();
    shot.lifetimeOffset += bonus;
    if (skills::Projectile* projectile = SpawnProjectile(templateName, shot)) {
      projectile->Run();
      onProjectileCast.Emit(*projectile);
      SpawnCastFx(shot.rotation);
    }
  }
}

// The origin comes with each entry, so the shots start from the same point on every client,
// wherever its copy of the mob stands.
void MobController::MobCastProjectilesFromPoint(const std::string& templateName, const engine::ValueArray& entries) {
  if (IgnoresCasts()) return;
  for (const engine::Value& entry : entries) {
    Shot shot;
    if (!ReadShot(entry, true, shot)) {
      engine::Log::Error("MobController: a malformed \"MobCastProjectilesFromPoint\" entry dropped");
      continue;
    }
    if (skills::Projectile* projectile = SpawnProjectile(templateName, shot)) {
      projectile->Run();
      onProjectileCast.Emit(*projectile);
      SpawnCastFx(shot.rotation);
    }
  }
}

void MobController::StartRotate(float coef, float duration) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::StartRotation>(realtime::RpcTarget::All, coef, duration);
}

void MobController::StartRotation(float coef, float duration) {
  if (!std::isfinite(coef) || !std::isfinite(duration)) {
    engine::Log::Error("MobController: \"StartRotation\" with a non-finite number dropped");
    return;
  }
  // Stopped first, so two turns do not run side by side. On an inactive object the old turn ends
  // and no new one starts.
  StopRotation();
  if (gameObject().activeInHierarchy()) rotationCoroutine_ = StartCoroutine(Rotate(coef, duration));
}

void MobController::StopRotation() {
  if (rotationCoroutine_) StopCoroutine(rotationCoroutine_);
  rotationCoroutine_ = {};
}

engine::Routine MobController::Rotate(float coef, float duration) {
  co_await engine::WaitForSeconds{1.0f};
  const float start = engine::Time::time();
  // The clock starts after the one-second wait: a duration of 3 turns the mob from second 1 to
  // second 4, and one of 0 or less does not turn it.
  while (engine::Time::time() - start < duration) {
    const float dt = engine::Time::deltaTime();
    const float yaw = engine::Quat::EulerAngles(transform().rotation()).y;
    // dt * coef counts twice, as the yaw step and as the share of it taken this frame: with dt
    // 0.02 and coef 30 the target lies 0.6 ahead and an upright mob covers 0.6 of that, 0.36. The
    // target has no pitch or roll, so a tilted mob is also drawn upright.
    const engine::Quaternion target = engine::Quat::Euler(0.0f, yaw + dt * coef, 0.0f);
    transform().set_rotation(engine::Quat::Slerp(transform().rotation(), target, dt * coef));
    co_await engine::NextFrame{};
  }
  rotationCoroutine_ = {};
}

}  // namespace mobs
