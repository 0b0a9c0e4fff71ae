/*
 * Runs a pooled damage zone as two parallel coroutines: one hits the mobs in range, the other
 * fades the particles and returns the object to its pool. Set must come before Run, since both
 * routines read the duration. OnDespawned stops them and clears the hit times, so that nothing
 * carries over into the next use.
 */
#include "src/perks/AlchemistBottleVoidZone.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace perks {

void AlchemistBottleVoidZone::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &AlchemistBottleVoidZone::OnDespawned);
}

void AlchemistBottleVoidZone::Set(int damage, float tickTime, float duration, realtime::NetworkView* owner) {
  damage_ = damage;
  tickTime_ = tickTime;
  duration_ = duration;
  owner_ = owner;
}

void AlchemistBottleVoidZone::Run() {
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
  StartCoroutine(DamageRoutine());
  StartCoroutine(EndRoutine());
}

void AlchemistBottleVoidZone::OnDespawned() {
  StopAllCoroutines();
  mobsDamageTime_.clear();
}

engine::Routine AlchemistBottleVoidZone::DamageRoutine() {
  engine::GameObject* thrower = owner_ ? &owner_->gameObject() : nullptr;
  const bool byBot = bots::BotsController::IsBot(thrower);
  mobsDamageTime_.clear();
  // Counts down by the nominal interval, not by measured time: a duration of 5 gives about 50
  // passes.
  for (float life = duration_; life > 0.0f; life -= kPassInterval) {
    // A bot's zone hurts on the master client only.
    if (!byBot || realtime::RealtimeClient::Get().isMasterClient()) {
      const float now = engine::Time::time();
      for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), radius_, nullptr)) {
        // A mob not yet in the map is hit at once. With tickTime_ 1, a hit at 10.0 is followed by
        // the next on the first pass later than 11.0; leaving the zone and coming back does not
        // reset this.
        auto [it, first] = mobsDamageTime_.try_emplace(mob, now);
        if (!first) {
          if (now <= it->second + tickTime_) continue;
          it->second = now;
        }
        // -1 is passed when the thrower is a bot or its view is gone.
        const std::int32_t playerId = byBot || !owner_ ? -1 : owner_->ownerActorNr();
        mob->Damage(damage_, playerId, thrower, engine::Vector3(0), false, !byBot, nullptr);
      }
    }
    co_await engine::WaitForSeconds{kPassInterval};
  }
}

engine::Routine AlchemistBottleVoidZone::EndRoutine() {
  // The fade lies inside the duration: at 5 s the particles stop after 2 s and the zone goes at
  // about 5 s. A duration below 3 s still leaves the full fade.
  co_await engine::WaitForSeconds{std::max(0.0f, duration_ - kFadeTime)};
  // The live particles fade out while no new ones come.
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Stop();
  co_await engine::WaitForSeconds{kFadeTime};
  core::PoolsManager::Despawn(&gameObject());
}

}  // namespace perks
