/*
 * After a cast the deciding client passes a cooldown and a chance roll, collects the mobs in front
 * of the hero and sends their view ids with the compressed yaw. Receiving clients deal damage to
 * that list without testing the sector again, so small differences in position do not change who
 * is hit. PlayFx then uses the sent yaw, but the local position, to place the swipe.
 */
#include "src/perks/HeroPerkWerewolfClawsAttack.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/fx/WerewolfClawsAttackFx.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"

namespace perks {

namespace {
constexpr float kDegrees = 57.29578f;

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

void HeroPerkWerewolfClawsAttack::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastWerewolfClawsAttack", &HeroPerkWerewolfClawsAttack::CastWerewolfClawsAttack, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkWerewolfClawsAttack::OnDespawned);
}

bool HeroPerkWerewolfClawsAttack::InSector(float yaw, float bearing, float angle) {
  // The signed difference in [-180, 180): a plain comparison of [0, 360) values misses the mobs
  // across the seam.
  const float delta = Wrap360(bearing - yaw + 180.0f) - 180.0f;
  // The angle is the full width, so half of it lies on either side. Yaw 350 and bearing 10 give
  // -160, wrapped to 200, minus 180 a delta of 20, which is inside an angle of 60.
  return std::fabs(delta) < angle * 0.5f;
}

void HeroPerkWerewolfClawsAttack::OnDespawned() { engine::Destroy(*this); }

void HeroPerkWerewolfClawsAttack::OnMainSkillCastEnd() {
  if (!config_ || !hero_.IsDecider()) return;
  const float now = engine::Time::time();
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  realtime::NetworkView* view = hero_.view();
  if (!view) return;
  const std::vector<std::int32_t>& targets = GetTargetsViewIDs();
  // A swipe at nothing is never sent and spends no cooldown.
  if (targets.empty()) return;
  const float yaw = Wrap360(engine::Quat::EulerAngles(transform().rotation()).y);
  view->RPC<&HeroPerkWerewolfClawsAttack::CastWerewolfClawsAttack>(
      realtime::RpcTarget::All, targets, static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(yaw)));
  lastCastTime_ = now;
}

const std::vector<std::int32_t>& HeroPerkWerewolfClawsAttack::GetTargetsViewIDs() {
  const engine::Vector3 from = transform().position();
  const float yaw = Wrap360(engine::Quat::EulerAngles(transform().rotation()).y);
  // Without a config both values are zero and no mob passes, because InSector is false for a zero
  // angle.
  const float reach = config_ ? config_->maxDistance : 0.0f;
  const float angle = config_ ? config_->angle : 0.0f;
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  std::erase_if(mobs_, [&](const player::MobHealth* mob) {
    if (!mob || mob->isDead()) return true;
    const engine::Vector3 d = mob->transform().position() - from;
    // Height counts towards the reach, while the sector test below is flat.
    if (d.x * d.x + d.z * d.z + d.y * d.y > reach * reach) return true;
    // atan2(x, z) measures from +z towards +x, as yaw does: a mob straight along +x has bearing
    // 90.
    return !InSector(yaw, Wrap360(std::atan2(d.x, d.z) * kDegrees), angle);
  });
  PerkMobIds::Pack(mobs_, ids_);
  // The result is the member itself, so the next call overwrites it.
  return ids_;
}

void HeroPerkWerewolfClawsAttack::CastWerewolfClawsAttack(const std::vector<std::int32_t>& targetsViewIDs,
                                                          std::int32_t yAngleCompressed) {
  if (!config_) return;
  // At 50 units a degree, a yaw under 360 stays under 18000 and survives the narrowing to 16 bits.
  const float yaw = net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(yAngleCompressed));
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  for (std::int32_t id : targetsViewIDs) {
    // A mob gone from this client is skipped here; the swipe still shows.
    player::MobHealth* mob = PerkMobIds::Find(id);
    if (!mob) continue;
    mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, true, nullptr);
  }
  PlayFx(yaw);
}

void HeroPerkWerewolfClawsAttack::PlayFx(float yaw) {
  const engine::Quaternion rotation = engine::Quat::Euler(0, yaw, 0);
  const engine::Vector3 at = transform().position();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("WerewolfClawsAttack", at);
  if (config_->clawsAttackFx.empty()) return;
  const engine::Vector3 forward = rotation * engine::Vector3(0, 0, 1);
  // The effect is placed halfway along the reach, so a maxDistance of 6 puts it 3 units ahead.
  engine::GameObject* go = core::PoolsManager::Inst(config_->clawsAttackFx, at + forward * (config_->maxDistance * 0.5f), rotation);
  if (!go) return;
  if (auto* fx = go->GetComponent<effects::WerewolfClawsAttackFx>()) {
    fx->SetMotion({config_->startPoint, config_->endPoint, config_->speed, config_->radius, config_->radiusSpeed, config_->curve});
    fx->StartFx();
  }
  core::PoolsManager::Despawn(go, kFxLife);
}

}  // namespace perks
