#include "src/skills/projectiles/CastProjectileSkill.h"

#include <cmath>
#include <optional>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/PackedFloat.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileHitQueue.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace skills {

namespace {
constexpr std::uint8_t kCrit = 1;
constexpr std::uint8_t kCrit300 = 2;

// The shot's yaw in degrees, made positive.
float Yaw(engine::Quaternion rotation) {
  float yaw = std::fmod(engine::Quat::EulerAngles(rotation).y, 360.0f);
  if (yaw < 0) yaw += 360.0f;
  return yaw;
}
}  // namespace

void CastProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Method("CastProjectile", &CastProjectileSkill::CastProjectile);
}

void CastProjectileSkill::OnAwake() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  playerController_ = hero->GetComponent<player::PlayerController>();
  heroView_ = hero->GetComponent<realtime::NetworkView>();
  playerParams_ = hero->GetComponent<player::PlayerParams>();
  playerPerks_ = hero->GetComponent<player::PlayerPerks>();
  skillController_ = hero->GetComponent<SkillController>();
  skillAmplifier_ = hero->GetComponent<SkillAmplifier>();
}

void CastProjectileSkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  myDescription_ = dynamic_cast<const CastProjectileSkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("CastProjectileSkill wrong description");
}

bool CastProjectileSkill::CheckCritStrike() const {
  const player::PlayerParams* params = playerParams_.get();
  return params && static_cast<float>(engine::Random::Range(0, 100)) * 0.01f < params->critChance.GetValue();
}

void CastProjectileSkill::Cast() {
  const CastProjectileSkillDescription* description = myDescription_;
  realtime::NetworkView* view = heroView_.get();
  if (!description || !view) return;
  const ProjectileTemplate* authored = ProjectileTemplates::Get().Find(description->projectile);
  if (!authored) {
    engine::Log::Error("CastProjectileSkill: no projectile " + description->projectile + " for " + description->name);
    return;
  }
  const float skillPower = playerParams_ ? playerParams_->skillPower.GetValue() : 0.0f;
  const float power = skillPower * description->damageCoef;
  const auto total = static_cast<std::int32_t>(power + static_cast<float>(description->projectileHitDamage));
  const float velocity = authored->velocity;
  std::int32_t damage = total;
  float speedOffset = 0;
  float lifetime = authored->lifetime;
  float damageCoef = 1;
  const SkillAmplifier* amplifier = skillAmplifier_.get();
  if (const auto coefs = amplifier ? amplifier->GetProjectilePrefsCoefs(description) : std::nullopt) {
    damage = static_cast<std::int32_t>(static_cast<float>(total) * (*coefs)[0]);
    speedOffset = (*coefs)[1] * velocity;
    lifetime += lifetime * (*coefs)[2];
    damageCoef = (*coefs)[0];
  }
  // A speed change keeps the range as it was.
  if (amplifier && amplifier->IsContainsMovementChangeAmplifies(description) && speedOffset + velocity > 0) {
    lifetime = lifetime * velocity / (speedOffset + velocity);
  }
  std::uint8_t modifiers = 0;
  if (description->multicastProjectileCount == 1 && CheckCritStrike()) {
    modifiers |= kCrit;
    if (playerPerks_ && playerPerks_->HavePerk(player::PerkType::mongoose)) modifiers |= kCrit300;
  }
  if (player::PlayerController* controller = playerController_.get()) {
    controller->set_distanceToTarget(lifetime * (speedOffset + velocity));
  }
  if (SkillController* controller = skillController_.get()) controller->ReduceMana(static_cast<std::int32_t>(description->spellSlot));
  const std::int32_t id = ProjectileIdCounter::Get().Reserve(std::max(1, description->multicastProjectileCount));
  view->RPC<&CastProjectileSkill::CastProjectile>(realtime::RpcTarget::All, PackFloat(Yaw(transform().rotation())), id,
                                                  damage, PackFloat(speedOffset), PackFloat(lifetime), modifiers,
                                                  std::uint8_t{0}, PackFloat(damageCoef));
}

void CastProjectileSkill::CastProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage,
                                         std::int32_t projSpeedOffset, std::int32_t projLifeTime,
                                         std::uint8_t modificatorFlags, std::uint8_t, std::int32_t) {
  const player::PlayerController* controller = playerController_.get();
  const engine::Vector3 position = controller ? controller->castPoint() : transform().position();
  const engine::Quaternion rotation = engine::Quat::Euler(0, UnpackFloat(rot), 0);
  SpawnProjectiles(position, rotation, id, nonCritDamage, UnpackFloat(projSpeedOffset), UnpackFloat(projLifeTime),
                   modificatorFlags);
}

void CastProjectileSkill::SpawnProjectiles(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id,
                                           std::int32_t nonCritDamage, float projSpeedOffset, float projLifeTime,
                                           std::uint8_t modificatorFlags) {
  const CastProjectileSkillDescription* description = myDescription_;
  if (!description) return;
  const std::int32_t count = description->multicastProjectileCount;
  const std::int32_t start = description->GetStartAngle();
  const std::int32_t step = description->GetAngleStep();
  for (std::int32_t i = 0; i < count; ++i) {
    const auto angle = static_cast<float>(start + i * step);
    SpawnProjectile(position, rotation * engine::Quat::AngleAxis(angle, engine::Vector3(0, 1, 0)), id++, true,
                    nonCritDamage, projSpeedOffset, projLifeTime, modificatorFlags);
  }
}

void CastProjectileSkill::SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, bool isMain,
                                          std::int32_t nonCritDamage, float projSpeedOffset, float projLifeTime,
                                          std::uint8_t modificatorFlags) {
  const CastProjectileSkillDescription* description = myDescription_;
  engine::GameObject* go = core::PoolsManager::Inst(description->projectile, position, rotation);
  Projectile* projectile = go ? go->GetComponent<Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("CastProjectileSkill: " + description->projectile + " makes no projectile");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  projectile->ResetProjectile();
  projectile->SetCastProjectileSkill(this);
  projectile->SetStartPosition(position);
  projectile->SetNonCritDamage(nonCritDamage);
  projectile->SetOwner(heroView_.get());
  projectile->SetID(id);
  projectile->SetMainProjectile(isMain);
  projectile->SetLifetime(projLifeTime);
  const bool crit = (modificatorFlags & kCrit) != 0;
  projectile->SetCritical(crit);
  std::int32_t damage = nonCritDamage;
  if (crit) {
    damage += (modificatorFlags & kCrit300) != 0 ? 2 * nonCritDamage
                                                  : static_cast<std::int32_t>(description->critCoef * static_cast<float>(nonCritDamage));
  }
  projectile->SetHitDamage(damage);
  projectile->SetVelocityOffset(projSpeedOffset);
  const engine::GameObject* hero = playerGo();
  projectile->SetCheckWallPoint((hero ? hero->transform().position() : position) + engine::Vector3(0, 2, 0));
  projectile->SetSpellSlotId(static_cast<std::int32_t>(description->spellSlot));
  projectile->Run();
}

void CastProjectileSkill::WaitAndSendHitData() {
  if (sendHitDataPending_) return;
  sendHitDataPending_ = true;
  StartCoroutine(SendHitDataLater());
}

engine::Routine CastProjectileSkill::SendHitDataLater() {
  co_await engine::WaitForSeconds{0.1f};
  ProjectileHitQueue::Get().SendHitData();
  sendHitDataPending_ = false;
}

}  // namespace skills
