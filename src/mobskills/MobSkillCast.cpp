/*
 * Provides stateless helpers for both ends of a skill cast. On the sending side they reserve ids,
 * settle damage, draw points and squeeze floats into 16 bits; on the receiving side they unpack
 * those values and launch pooled objects. The single-shot, fan, burst and weaving launches all
 * rest on Launch, which prepares a projectile but leaves it waiting, so that offsets can be set
 * before Run. The lasting state they change is the caster's own, such as its projectile id
 * counter.
 */
#include "src/mobskills/MobSkillCast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/Singleton.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/NetworkView.h"
#include "src/core/data/BossConfig.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileSinTraectory.h"

namespace mobskills {

// Values from -655.36 to 655.34 survive the trip, losing what lies below 0.02: 12.345 × 50 =
// 617.25 becomes 617 and comes back as 12.34. Beyond that range the result wraps.
std::int16_t MobSkillCast::Pack(float value) {
  const float scaled = value * 50.0f;
  // Without this test positive infinity would saturate and its low 16 bits would read as -1.
  // Negative infinity needs no test: it saturates at the lower limit, whose low 16 bits are zero.
  if (std::isnan(scaled) || scaled == std::numeric_limits<float>::infinity()) return 0;
  std::int32_t whole = 0;
  // Converting a float outside the 32-bit range is undefined in C++, so both ends are cut off
  // before the cast.
  if (scaled >= 2147483647.0f) {
    whole = std::numeric_limits<std::int32_t>::max();
  } else if (scaled <= -2147483648.0f) {
    whole = std::numeric_limits<std::int32_t>::min();
  } else {
    whole = static_cast<std::int32_t>(scaled);
  }
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(whole) & 0xFFFFu));
}

float MobSkillCast::Unpack(std::int16_t packed) { return static_cast<float>(packed) / 50.0f; }

float MobSkillCast::UnpackReceived(std::int32_t received, const char* call) {
  const std::int32_t lowest = std::numeric_limits<std::int16_t>::min();
  const std::int32_t highest = std::numeric_limits<std::int16_t>::max();
  if (received < lowest || received > highest) {
    engine::Log::Error(std::string(call) + " with the packed value " + std::to_string(received) + "; it is clamped");
  }
  // Clamped before narrowing: 40000 becomes 32767 and reads as 655.34, where a bare cast would
  // give a negative coordinate.
  return Unpack(static_cast<std::int16_t>(std::clamp(received, lowest, highest)));
}

float MobSkillCast::Yaw(const engine::Transform& caster) {
  const float yaw = std::fmod(engine::Quat::EulerAngles(caster.rotation()).y, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270 here.
  return yaw < 0 ? yaw + 360.0f : yaw;
}

// A yaw below 360 packs to at most 18000, well inside 16 bits, so angles never wrap.
std::int16_t MobSkillCast::PackYaw(const engine::Transform& caster) { return Pack(Yaw(caster)); }

engine::Quaternion MobSkillCast::YawRotation(float degrees) { return engine::Quat::Euler(0.0f, degrees, 0.0f); }

// With the counter at 10 and a count of 3, the cast gets 11, 12 and 13 and the counter moves to
// 14; the next cast starts at 15. A negative count reserves like zero. The sums are unsigned
// because signed overflow is undefined.
std::int32_t MobSkillCast::ReserveIds(mobs::MobController& caster, int count) {
  const std::uint32_t id = static_cast<std::uint32_t>(caster.GetProjectileID());
  const std::uint32_t first = id + 1u;
  caster.SetProjectileID(static_cast<std::int32_t>(first + static_cast<std::uint32_t>(count > 0 ? count : 0)));
  return static_cast<std::int32_t>(first);
}

// The given damage comes back unchanged for a null caster, for a mob that is no boss and for a
// boss without a configuration.
int MobSkillCast::BossBaseDamage(const mobs::MobController* caster, int damage) {
  if (!caster || !caster->IsBoss()) return damage;
  const core::BossConfig* config = BossSpawner::GetBossConfig(caster->gameObject().name());
  return config ? config->GetBasseDamage() : damage;
}

int MobSkillCast::BossMeleeDamage(const mobs::MobController* caster, int damage) {
  if (!caster || !caster->IsBoss()) return damage;
  const core::BossConfig* config = BossSpawner::GetBossConfig(caster->gameObject().name());
  return config ? config->GetMeeleDamage() : damage;
}

int MobSkillCast::ModeAdjustedDamage(const mobs::MobController& caster, int damage) {
  return caster.IsBoss() ? player::PlayerParams::GetBossDefaulDamage(damage) : player::PlayerParams::GetMobDefaultDamage(damage);
}

int MobSkillCast::WithBossPlayers(const mobs::MobController& caster, int damage) {
  const int players = caster.IsBoss() ? caster.GetPlayersOnBoss() : 0;
  if (players < 1) return damage;
  const float coef = mobs::RoomMobsManager::Get().GetBossDamageCoef();
  // 100 damage against 3 heroes with a coefficient of 0.5 gives 100 + trunc(0.5 × 200) = 200; a
  // lone hero adds nothing. A caster that is no boss counts zero players and has already returned.
  return damage + static_cast<int>(coef * static_cast<float>(damage * (players - 1)));
}

int MobSkillCast::WithSkillPower(const mobs::MobController& caster, int damage) {
  const auto* params = caster.GetComponent<player::PlayerParams>();
  const float power = params ? params->skillPower.GetValue() : 0.0f;
  // The sum is truncated, not rounded: 100 with a power of 12.7 hits for 112. A caster without
  // PlayerParams adds nothing.
  return static_cast<int>(static_cast<float>(damage) + power);
}

std::int32_t MobSkillCast::DrawShortSeed() { return engine::Random::Range(0, 32767); }
std::uint8_t MobSkillCast::DrawByteSeed() { return static_cast<std::uint8_t>(engine::Random::Range(0, 255)); }

// Each call takes one number from the generator, so clients agree only if they share the seed and
// make the same draws in the same order.
float MobSkillCast::Draw(engine::Rng& rng, float min, float max) { return min + (max - min) * rng.NextFloat(); }

int MobSkillCast::DrawInt(engine::Rng& rng, int min, int max) {
  // Rounding gives the two end values half the chance of the inner ones: over 1 to 4, a 1 needs a
  // draw below 1.5 while a 2 takes everything from 1.5 to 2.5.
  return static_cast<int>(std::nearbyint(Draw(rng, static_cast<float>(min), static_cast<float>(max))));
}

engine::Vector3 MobSkillCast::SnapToMesh(engine::Vector3 candidate) {
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(candidate, hit, 1.0f, engine::NavMesh::AllAreas)) return hit.position;
  if (engine::NavMesh::FindClosestEdge(candidate, hit, engine::NavMesh::AllAreas)) return hit.position;
  return candidate;
}

MobSkillCast::PackedPoints MobSkillCast::ScatterAround(engine::Vector3 center, float reach, int count, float height) {
  PackedPoints points;
  for (int k = 0; k < count; ++k) {
    const float dx = engine::Random::Range(-reach, reach);
    const float dz = engine::Random::Range(-reach, reach);
    // Snapping may move a point outside the square. Its mesh height is dropped, since only x and z
    // are packed and the receiver supplies a height.
    const engine::Vector3 point = SnapToMesh(engine::Vector3(center.x + dx, height, center.z + dz));
    points.x.push_back(Pack(point.x));
    points.z.push_back(Pack(point.z));
  }
  return points;
}

std::vector<engine::Vector3> MobSkillCast::UnpackPoints(const std::vector<std::int32_t>& x,
                                                       const std::vector<std::int32_t>& z, float height,
                                                       const std::string& call) {
  if (x.size() != z.size()) {
    engine::Log::Error(call + " with " + std::to_string(x.size()) + " x and " + std::to_string(z.size()) +
                       " z positions; the extra ones are dropped");
  }
  std::vector<engine::Vector3> points;
  // Stops at the shorter list, so 4 x and 3 z values give three points, and neither list is read
  // past its end.
  for (std::size_t i = 0; i < std::min(x.size(), z.size()); ++i) {
    points.emplace_back(UnpackReceived(x[i], call.c_str()), height, UnpackReceived(z[i], call.c_str()));
  }
  return points;
}

bool MobSkillCast::IsPauseDelay() {
  const net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  return network && network->IsPauseDelay();
}

void MobSkillCast::PlayAttack(engine::GameObject& caster) {
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&caster)) animator->AttackAnim(1);
}

skills::FlyingBomb* MobSkillCast::LaunchBomb(engine::GameObject& caster, const std::string& templateName) {
  const engine::Vector3 from = caster.transform().position() + engine::Vector3(0, 1.5f, 0);
  engine::GameObject* go = core::PoolsManager::Inst(templateName, from, engine::Quaternion(1, 0, 0, 0));
  auto* bomb = go ? go->GetComponent<skills::FlyingBomb>() : nullptr;
  if (!bomb) {
    engine::Log::Error("mob " + caster.name() + ": bomb template \"" + templateName + "\" makes no bomb");
    // An object that came from the pool without the wanted component goes back at once, or it
    // would stay in the scene with no one holding it.
    if (go) core::PoolsManager::Despawn(go);
  }
  return bomb;
}

skills::Projectile* MobSkillCast::Launch(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at,
                                         engine::Quaternion rotation, std::int32_t id, int damage) {
  engine::GameObject* go = core::PoolsManager::Inst(templateName, at, rotation);
  skills::Projectile* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("MobSkillCast: no projectile \"" + templateName + "\" for " + caster.gameObject().name());
    if (go) core::PoolsManager::Despawn(go);
    return nullptr;
  }
  // The object may have flown before, so the reset precedes the new shot's values; done later, it
  // could undo them.
  projectile->ResetProjectile();
  projectile->SetID(id);
  caster.NoteLaunchedProjectileID(id);
  projectile->SetOwner(caster.GetComponent<realtime::NetworkView>());
  projectile->SetStartPosition(at);
  projectile->SetHitDamage(damage);
  // The wall check starts 2 units above the caster and not at the launch point, which may lie
  // elsewhere. Burst replaces this point for its splinters.
  projectile->SetCheckWallPoint(caster.transform().position() + engine::Vector3(0, 2, 0));
  return projectile;
}

std::int32_t MobSkillCast::IdAt(std::int32_t startID, int k) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(startID) + static_cast<std::uint32_t>(k));
}

bool MobSkillCast::Shoot(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at,
                         engine::Quaternion rotation, std::int32_t id, int damage, float lifetimeOffset,
                         float velocityOffset) {
  skills::Projectile* projectile = Launch(caster, templateName, at, rotation, id, damage);
  if (!projectile) return false;
  // Both offsets are set before Run, so they are in place when the flight begins.
  projectile->SetLifetimeOffset(lifetimeOffset);
  projectile->SetVelocityOffset(velocityOffset);
  projectile->Run();
  return true;
}

float MobSkillCast::FanAngle(int i, int count, float spreadAngle) {
  // Five shots over 60 degrees are 15 apart and leave at -30, -15, 0, 15 and 30. A fan of one has
  // no gaps, and the test keeps the division from meeting zero.
  const float step = count > 1 ? spreadAngle / static_cast<float>(count - 1) : 0.0f;
  return -spreadAngle / 2 + static_cast<float>(i) * step;
}

void MobSkillCast::LaunchFan(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at,
                             float yaw, int count, float spreadAngle, std::int32_t firstID, int damage,
                             float lifetimeOffset, float velocityOffset) {
  for (int i = 0; i < count; ++i) {
    const float angle = yaw + FanAngle(i, count, spreadAngle);
    // One failure ends the fan, since the remaining shots use the same template. The ids follow
    // the index, so each client gives shot i the same number.
    if (!Shoot(caster, templateName, at, YawRotation(angle), IdAt(firstID, i), damage, lifetimeOffset, velocityOffset)) {
      return;
    }
  }
}

std::int32_t MobSkillCast::Burst(mobs::MobController& caster, const std::string& templateName,
                                 const skills::Projectile& from, int count, float spreadAngle, std::int32_t firstID,
                                 int damage, float lifetimeOffset, float velocityOffset) {
  // Place and yaw are read once, before the first launch, so the whole fan shares one origin.
  const engine::Vector3 at = from.transform().position();
  const float yaw = Yaw(from.transform());
  const float step = count > 1 ? spreadAngle / static_cast<float>(count - 1) : 0.0f;
  std::int32_t id = firstID;
  for (int i = 0; i < count; ++i) {
    // Three shots over 90 degrees from a yaw of 100 leave at 55, 100 and 145; with a firstID of 20
    // they take 20 to 22 and the call returns 23.
    const float angle = yaw - spreadAngle / 2 + static_cast<float>(i) * step;
    skills::Projectile* shot = Launch(caster, templateName, at, YawRotation(angle), id, damage);
    if (!shot) break;
    id = IdAt(id, 1);
    // Launch has set this point above the caster, which may be far away by now; a splinter's check
    // has to begin where the main shot ended.
    shot->SetCheckWallPoint(at + engine::Vector3(0, 2, 0));
    shot->SetLifetimeOffset(lifetimeOffset);
    shot->SetVelocityOffset(velocityOffset);
    shot->Run();
  }
  return id;
}

const std::string& MobSkillCast::ProjectileOf(const mobs::MobController& caster, const mobs::MobSkillValues& values) {
  // The result can refer to the string inside values, so it shouldn't be kept longer than they
  // live.
  return values.prefab.empty() ? caster.projectile() : values.prefab;
}

void MobSkillCast::LaunchWeaving(mobs::MobController& caster, engine::Vector3 at, engine::Quaternion rotation,
                                 std::int32_t id, int damage, const mobs::MobSkillValues& values, float phase,
                                 bool withDirection) {
  skills::Projectile* projectile = Launch(caster, caster.projectile(), at, rotation, id, damage);
  if (!projectile) return;
  auto* sine = projectile->GetComponent<skills::ProjectileSinTraectory>();
  // The template needn't carry the weaving component; one is added when the lookup finds none, and
  // its curve is set anew on each launch.
  if (!sine) sine = &projectile->gameObject().AddComponent<skills::ProjectileSinTraectory>();
  sine->Set(values.frequency, values.amplitude, phase);
  projectile->SetLifetimeOffset(values.lifetimeOffset);
  // Turns the forward axis, +Z, by the launch rotation, which gives the heading without the
  // sideways weave.
  if (withDirection) projectile->SetMobDirection(rotation * engine::Vector3(0, 0, 1));
  projectile->Run();
}

}  // namespace mobskills
