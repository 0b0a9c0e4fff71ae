/*
 * Picks a mob near the hero, drops a meteor on the spot where it stood and damages what is near
 * the impact. The cast message starts the same fall on every client, each timing it with its own
 * frames. When the fall ends each client shows the blast, but only the deciding one gathers the
 * mobs and sends their ids, so all clients damage the same list.
 */
#include "src/perks/HeroPerkDemonCastMeteor.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

namespace {
constexpr float kImpactHeight = 0.25f;
constexpr float kFxTime = 3.0f;
}  // namespace

void HeroPerkDemonCastMeteor::BindMethods(engine::MethodTable& t) {
  // Both messages are accepted only from the hero's owner, since one starts a meteor and the other
  // deals damage on whoever receives it.
  t.Rpc("CastDemonMeteorRPC", &HeroPerkDemonCastMeteor::CastDemonMeteorRPC, engine::Sender::Owner());
  t.Rpc("DemonMeteorDamageRPC", &HeroPerkDemonCastMeteor::DemonMeteorDamageRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkDemonCastMeteor::OnDespawned);
}

bool HeroPerkDemonCastMeteor::SpendFullResource() {
  // Returns false without a cast when no mob is within castInRadius. Otherwise a random one of
  // them gives the impact point, which is fixed now: the mob can walk out of the blast during the
  // fall.
  const auto mobs = mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), config_->castInRadius, nullptr);
  if (mobs.empty()) return false;
  const engine::Vector3 at =
      mobs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mobs.size())))]->transform().position();
  if (realtime::NetworkView* view = hero_.view()) {
    // Only x and z travel, as 16-bit numbers scaled by 50: 12.5 goes out as 625 and comes back as
    // 12.5. That limits them to about 655 units either side of zero; the height is the constant
    // kImpactHeight on every client.
    view->RPC<&HeroPerkDemonCastMeteor::CastDemonMeteorRPC>(
        realtime::RpcTarget::All, static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.x)),
        static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.z)));
  }
  return true;
}

void HeroPerkDemonCastMeteor::CastDemonMeteorRPC(std::int32_t x, std::int32_t z) {
  if (!config_) return;
  const engine::Vector3 point(net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(x)), kImpactHeight,
                              net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(z)));
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("demonMeteorShoot", point);
  StartCoroutine(Fall(point));
}

engine::Routine HeroPerkDemonCastMeteor::Fall(engine::Vector3 point) {
  engine::Ref<engine::GameObject> meteor;
  if (!config_->projectilePrefab.empty()) {
    meteor = core::PoolsManager::Inst(config_->projectilePrefab, point + engine::Vector3(0, kFallHeight, 0),
                                      engine::Quaternion(1, 0, 0, 0));
  }
  // The distance left is counted apart from the meteor object, so the blast still comes on time
  // when there is no prefab or the object is gone. At a projectileSpeed of 25 the 50 units take 2
  // seconds; the speed has to be above zero for the loop to end.
  float remaining = kFallHeight;
  while (remaining > 0.0f) {
    const float step = config_->projectileSpeed * engine::Time::deltaTime();
    if (meteor) meteor->transform().set_position(meteor->transform().position() - engine::Vector3(0, step, 0));
    remaining -= step;
    co_await engine::NextFrame{};
  }
  const bool highFx = settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
  // With high effects quality the landed meteor stays for kFxTime before it goes back to the pool;
  // otherwise it goes with no delay.
  if (meteor) core::PoolsManager::Despawn(meteor.get(), highFx ? kFxTime : 0.0f);
  Explode(point);
}

void HeroPerkDemonCastMeteor::Explode(engine::Vector3 point) {
  if (!config_->explosionFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->explosionFx, point, engine::Quaternion(1, 0, 0, 0)), kFxTime);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("demonMeteorExplosion", point);
  // Effect and sound above are for every client. From here on only the decider works, and it looks
  // for mobs at the moment of impact, not of the cast.
  if (!hero_.IsDecider()) return;
  PerkMobIds::Pack(mobs::RoomMobsManager::Get().GetMobsInRadius(point, config_->explosionRadius, nullptr), blastIds_);
  // An empty list is sent too: every client learns the blast caught nothing.
  if (realtime::NetworkView* view = hero_.view()) {
    view->RPC<&HeroPerkDemonCastMeteor::DemonMeteorDamageRPC>(realtime::RpcTarget::All, blastIds_);
  }
}

void HeroPerkDemonCastMeteor::DemonMeteorDamageRPC(const std::vector<std::int32_t>& viewIds) {
  if (!config_) return;
  // The message carries no damage number: each client derives it from its own config and the
  // hero's perk level. Ids that no longer lead to a mob are skipped.
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  for (std::int32_t id : viewIds) {
    if (player::MobHealth* mob = PerkMobIds::Find(id)) {
      mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, hero_.DamageIsHeroSkill(), nullptr);
    }
  }
}

}  // namespace perks
