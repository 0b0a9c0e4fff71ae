/*
 * Selects mobs around the hero once, on the deciding client, and sends their view ids; receivers
 * wait briefly and then put the buff on each listed mob. Receivers do not measure distance again,
 * so a mob that leaves the reach during the delay is still affected.
 */
#include "src/perks/PumpkinTrick.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/PumpkinTrickBuff.h"
#include "src/mobs/MobType.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"

namespace perks {

void PumpkinTrick::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastPumpkinTrick", &PumpkinTrick::CastPumpkinTrick, engine::Sender::Owner());
  t.Method("OnDespawned", &PumpkinTrick::OnDespawned);
}

void PumpkinTrick::OnDespawned() { engine::Destroy(*this); }

void PumpkinTrick::OnMainSkillCastEnd() {
  if (!hero_.IsDecider()) return;
  const float now = engine::Time::time();
  // A failed roll leaves lastCastTime_ alone, so the very next cast may try again.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  // Elites and minibosses are never tricked.
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  const engine::Vector3 at = transform().position();
  // Squared to avoid a root for each mob: a reach of 8 gives 64, and a mob offset by (5, 0, 6)
  // measures 61 and stays in the list.
  const float reach = config_->maxDistance * config_->maxDistance;
  std::erase_if(mobs_, [&](const player::MobHealth* mob) {
    if (mob->isDead() || mob->GetMobType() != mobs::MobType::common) return true;
    const engine::Vector3 d = mob->transform().position() - at;
    return d.x * d.x + d.y * d.y + d.z * d.z > reach;
  });
  PerkMobIds::Pack(mobs_, ids_);
  // Nothing to scare: the cooldown is not spent.
  if (ids_.empty()) return;
  realtime::NetworkView* view = hero_.view();
  if (!view) return;
  view->RPC<&PumpkinTrick::CastPumpkinTrick>(realtime::RpcTarget::All, ids_);
  // Set only after the RPC has gone out; each early return above leaves the cooldown unspent.
  lastCastTime_ = now;
}

void PumpkinTrick::CastPumpkinTrick(const std::vector<std::int32_t>& viewIds) {
  if (!config_) return;
  StartCoroutine(Casting(viewIds));
}

// The ids are taken by value because the coroutine outlives the call that started it; a reference
// would dangle after the first wait.
engine::Routine PumpkinTrick::Casting(std::vector<std::int32_t> viewIds) {
  co_await engine::WaitForSeconds{kCastDelay};
  const engine::Vector3 at = transform().position();
  if (!config_->trickFx.empty()) {
    core::PoolsManager::Despawn(
        core::PoolsManager::Inst(config_->trickFx, at + engine::Vector3(0, kTrickFxHeight, 0), engine::Quat::Euler(-90, 0, 0)),
        kTrickFxLife);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("PumpkinHorror", at);
  // The catalogue's asset carries the icon and texts; the perk's level sets the rest.
  const auto* asset = dynamic_cast<const effects::PumpkinTrickBuff*>(effects::BuffAssets::Get().Find(kTrickBuff));
  // By now the effect and sound have already played, so a missing asset costs only the buff.
  if (!asset) {
    engine::Log::Error(std::string("PumpkinTrick: no pumpkin trick buff named ") + kTrickBuff);
    co_return;
  }
  // Works on a copy, since the catalogue's asset is shared and must keep its own values.
  effects::PumpkinTrickBuff trick(*asset);
  trick.duration = config_->buffDuration;
  trick.buffFx = config_->horrorFx;
  trick.addDamage = config_->GetFullDamage(hero_.PerkLevel(1));
  for (std::int32_t id : viewIds) {
    realtime::NetworkView* mob = realtime::RealtimeClient::Get().FindView(id);
    // A mob that vanished during the delay is skipped and the others still get the buff.
    if (!mob) continue;
    effects::BuffBase::AddBuff(trick, mob->gameObject(), &gameObject(), &gameObject());
  }
}

}  // namespace perks
