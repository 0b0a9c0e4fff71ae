/*
 * Blasts the mobs around a target on all clients from one decision. Send fixes the victims, the
 * damage and the spot at the moment of the call, and the receivers start routines that wait, show
 * the effect and deal the damage. A mob walking into the radius during the delay is therefore not
 * hit, while a listed one is hit even if it has left. Start must have run before Run or
 * RunDoubleExplosion, as Send relies on the parameters and hero it caches.
 */
#include "src/mobs/MobExplosionController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobs {

void MobExplosionController::BindMethods(engine::MethodTable& t) {
  // The hero's owner decides; a bot hero is a room object, so that is the master.
  t.Rpc("RunMobExplosionRPC", &MobExplosionController::RunMobExplosionRPC, engine::Sender::Owner());
  t.Rpc("RunDoubleMobExplosionRPC", &MobExplosionController::RunDoubleMobExplosionRPC, engine::Sender::Owner());
}

void MobExplosionController::Configure(std::string fx, float damageWeaponPercent, float radius, float delay) {
  fx_ = std::move(fx);
  damageWeaponPercent_ = damageWeaponPercent;
  radius_ = radius;
  delay_ = delay;
}

void MobExplosionController::Start() {
  playerParams_ = engine::Ref<player::PlayerParams>(GetComponent<player::PlayerParams>());
  // Once the template has added every component: a bot hero's Bot comes last.
  hero_.Cache(gameObject(), GetComponent<bots::Bot>() != nullptr);
}

void MobExplosionController::Run(const engine::GameObject& target) { Send(target, false); }

void MobExplosionController::RunDoubleExplosion(const engine::GameObject& target) { Send(target, true); }

void MobExplosionController::Send(const engine::GameObject& target, bool twice) {
  const player::PlayerParams* params = playerParams_.get();
  realtime::NetworkView* view = hero_.view();
  if (!hero_.IsDecider() || !params || !view) return;
  // The share is a plain factor, and the cast drops the fraction: 150 base power at 0.25 gives
  // 37.5, sent as 37.
  const auto damage = static_cast<std::int32_t>(params->skillPower.baseValue * damageWeaponPercent_);
  std::vector<std::int32_t> ids;
  perks::PerkMobIds::Pack(RoomMobsManager::Get().GetMobsInRadius(target.transform().position(), radius_, nullptr), ids);
  const engine::Vector3 at = target.transform().position();
  if (twice) {
    // Only x and z are sent; each receiver takes the height from its own copy of the hero.
    view->RPC<&MobExplosionController::RunDoubleMobExplosionRPC>(realtime::RpcTarget::All, ids, damage, at.x, at.z);
  } else {
    view->RPC<&MobExplosionController::RunMobExplosionRPC>(realtime::RpcTarget::All, ids, damage, at.x, at.z);
  }
}

void MobExplosionController::RunMobExplosionRPC(const std::vector<std::int32_t>& ids, std::int32_t damage, float x, float z) {
  StartCoroutine(Explosion(ids, damage, x, z));
}

void MobExplosionController::RunDoubleMobExplosionRPC(const std::vector<std::int32_t>& ids, std::int32_t damage, float x,
                                                      float z) {
  StartCoroutine(DoubleExplosion(ids, damage, x, z));
}

// The ids are taken by value because the routine runs on after the RPC that started it has
// returned, when a reference to its argument would dangle.
engine::Routine MobExplosionController::Explosion(std::vector<std::int32_t> ids, std::int32_t damage, float x, float z) {
  co_await engine::WaitForSeconds{delay_};
  // An empty template name skips only the visual; the damage below is still dealt.
  if (!fx_.empty()) {
    const engine::Vector3 at(x, transform().position().y, z);
    core::PoolsManager::Despawn(core::PoolsManager::Inst(fx_, at, engine::Quaternion(1, 0, 0, 0)), kFxTime);
  }
  for (std::int32_t id : ids) {
    // A mob that can no longer be found after the delay is passed over.
    if (player::MobHealth* mob = perks::PerkMobIds::Find(id)) {
      mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, false, nullptr);
    }
  }
}

// Both blasts share one list and one damage value, so a mob can be hit twice. Each waits delay_
// itself: with a delay of 0.5 s they fall at about 0.5 s and 0.9 s. The first start copies the ids
// because the second still needs them.
engine::Routine MobExplosionController::DoubleExplosion(std::vector<std::int32_t> ids, std::int32_t damage, float x, float z) {
  StartCoroutine(Explosion(ids, damage, x, z));
  co_await engine::WaitForSeconds{kDoubleGap};
  StartCoroutine(Explosion(std::move(ids), damage, x, z));
}

}  // namespace mobs
