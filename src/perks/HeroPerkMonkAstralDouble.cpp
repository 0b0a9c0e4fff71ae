/*
 * Lets a kill bring out an astral double that leaps from mob to mob and strikes. For a player the
 * kill drops a sphere and picking it up summons the double; a bot summons it directly. Each strike
 * is a message that every client carries out, and afterwards the deciding client alone waits,
 * picks the next target and sends the next strike. The chain ends with a despawn message once the
 * strikes are used up or no target is left. Release clears the subscription, the double and the
 * sphere when the perk goes.
 */
#include "src/perks/HeroPerkMonkAstralDouble.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkMonkQiStrike.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/MonkDouble.h"
#include "src/player/health/MobHealth.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

namespace {
bool MonkDoubleHighFx() {
  return settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
}
}  // namespace

void HeroPerkMonkAstralDouble::BindMethods(engine::MethodTable& t) {
  t.Rpc("HitTargetMonkDoubleRPC", &HeroPerkMonkAstralDouble::HitTargetMonkDoubleRPC, engine::Sender::Owner());
  t.Rpc("HitSameTargetMonkDoubleRPC", &HeroPerkMonkAstralDouble::HitSameTargetMonkDoubleRPC, engine::Sender::Owner());
  t.Rpc("DespawnMonkDouble", &HeroPerkMonkAstralDouble::DespawnMonkDouble, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkMonkAstralDouble::OnDespawned);
}

// Chooses the side of the mob on which the double appears. The view id seeds the generator, so all
// clients get the same side without sending it. A draw of 0.1 becomes -0.8 and rounds to -1; a
// draw of 0.5 becomes 0, which counts as 1, so the double never stands inside the mob.
int HeroPerkMonkAstralDouble::SideOf(std::int32_t viewId) {
  engine::Rng rng(static_cast<std::uint32_t>(viewId));
  const int r = engine::Mathf::RoundToInt(2.0f * rng.NextFloat() - 1.0f);
  return r == -1 ? -1 : 1;
}

void HeroPerkMonkAstralDouble::Start() {
  if (!CacheHero()) return;
  // The qi strike may be absent; SetQiStrikeSkill can set or replace this link later, and OnMobDie
  // checks it at each use.
  if (auto* qi = GetComponent<HeroPerkMonkQiStrike>()) qiStrike_ = engine::Ref<HeroPerkMonkQiStrike>(qi);
  // A bot's double listens everywhere, so that a new master carries on.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  mobDieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t damagerViewId) { OnMobDie(mob, damagerViewId); });
}

void HeroPerkMonkAstralDouble::SetQiStrikeSkill(HeroPerkMonkQiStrike* qiStrike) {
  qiStrike_ = engine::Ref<HeroPerkMonkQiStrike>(qiStrike);
}

// Gives the double only while it is active in the scene. A despawned pool object can still be
// reached through the reference, so other code should ask here and not read monkDouble_.
MonkDouble* HeroPerkMonkAstralDouble::monkDouble() const {
  MonkDouble* live = monkDouble_.get();
  return live && live->gameObject().activeInHierarchy() ? live : nullptr;
}

HeroPerkSkillSphere* HeroPerkMonkAstralDouble::sphere() const {
  HeroPerkSkillSphere* live = sphere_.get();
  // A sphere that has stopped waiting counts as gone too, so it does not hold back the next drop.
  return live && live->gameObject().activeInHierarchy() && live->isWaiting() ? live : nullptr;
}

bool HeroPerkMonkAstralDouble::CoolingDown(float now) const {
  // Bots wait twice as long: a cd of 10 means 20 seconds for them.
  const float cd = IsBotPerk() ? 2.0f * config_->cd : config_->cd;
  return now <= lastTime_ + cd;
}

// Decides what a mob's death leads to: a summon, a sphere, or a try of the qi strike. The qi
// strike gets its turn during the cooldown, after a failed roll, or when a player's sphere is
// already waiting.
void HeroPerkMonkAstralDouble::OnMobDie(player::MobHealth* mob, std::int32_t damagerViewID) {
  if (!config_) return;
  if (!hero_.IsDecider()) {
    // HitTarget raises the count on every client. One that does not decide clears it at each mob
    // death, so if it takes over a bot it does not go on from an old total.
    hitsCount_ = 0;
    return;
  }
  const float now = engine::Time::time();
  if (!CoolingDown(now)) {
    const realtime::NetworkView* view = hero_.view();
    // Once the cooldown is over, a kill by someone else ends here and does not reach the qi
    // strike.
    if (!view || damagerViewID != view->viewID()) return;
    if (engine::Random::value() <= config_->chance) {
      if (IsBotPerk()) {
        if (!monkDouble()) Summon();
        // The bot's cooldown starts with the successful roll, even if a double is already out or
        // Summon finds no mob in range.
        lastTime_ = now;
        return;
      }
      // While a player's double is out, a successful roll is used up: no new sphere and no qi
      // strike.
      if (monkDouble()) return;
      if (!sphere()) {
        DropSphere(now);
        return;
      }
    }
  }
  if (HeroPerkMonkQiStrike* qi = qiStrike_.get()) qi->TryUse(mob, damagerViewID);
}

void HeroPerkMonkAstralDouble::DropSphere(float now) {
  const engine::Quaternion yaw = engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
  engine::GameObject* go = core::PoolsManager::Inst(config_->spherePrefab, transform().position(), yaw);
  auto* dropped = go ? go->GetComponent<HeroPerkSkillSphere>() : nullptr;
  if (!dropped) {
    engine::Log::Error(config_->name + ": " + config_->spherePrefab + " makes no perk sphere");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  sphere_ = engine::Ref<HeroPerkSkillSphere>(dropped);
  // The sphere gets an end time, not a duration: dropped at 100 with a life of 15 it ends at 115.
  // Its callback holds this perk, which is why Release also takes a waiting sphere away.
  dropped->Run(gameObject(), now + config_->sphereLifeTime, [this] { OnSpherePickUp(); });
  // Reached only when a sphere was really dropped, so a prefab that fails does not cost the
  // cooldown.
  lastTime_ = now;
}

void HeroPerkMonkAstralDouble::OnSpherePickUp() {
  if (!config_) return;
  Summon();
  if (MonkDoubleHighFx() && !config_->spherePickupFx.empty()) {
    core::PoolsManager::Despawn(
        core::PoolsManager::Inst(config_->spherePickupFx, transform().position(), engine::Quat::identity()), kPickupFxLife);
  }
}

void HeroPerkMonkAstralDouble::Summon() {
  const player::MobHealth* first =
      mobs::RoomMobsManager::Get().GetNearestMob(transform().position(), config_->firstAttackDistance, nullptr);
  // With no mob within firstAttackDistance nothing is summoned, and a sphere picked up for it is
  // spent.
  if (!first) return;
  // The count starts over before the first strike, because AfterStrike compares it with the
  // configured number of strikes.
  hitsCount_ = 0;
  SendHit(*first);
}

// Sends one strike to all clients and returns false if it could not: no view on either side, or an
// id above 32767. FindAndHitNextTarget answers false by ending the double.
bool HeroPerkMonkAstralDouble::SendHit(const player::MobHealth& mob) {
  const auto* mobView = mob.GetComponent<realtime::NetworkView>();
  realtime::NetworkView* view = hero_.view();
  if (!mobView || !view) return false;
  if (mobView->viewID() > std::numeric_limits<std::int16_t>::max()) {
    engine::Log::Error("astral double target view id " + std::to_string(mobView->viewID()) + " does not fit 16 bits");
    return false;
  }
  view->RPC<&HeroPerkMonkAstralDouble::HitTargetMonkDoubleRPC>(realtime::RpcTarget::All, mobView->viewID());
  return true;
}

void HeroPerkMonkAstralDouble::HitTargetMonkDoubleRPC(std::int32_t viewId) {
  if (!config_) return;
  realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(viewId);
  if (!target) return;
  // Kept on every client, because the message for striking the same mob again carries no id and
  // relies on this one.
  lastHittedViewID_ = viewId;
  if (!EnsureDouble()) return;
  HitTarget(target->gameObject(), viewId);
  AfterStrike(target->gameObject());
}

void HeroPerkMonkAstralDouble::HitSameTargetMonkDoubleRPC() {
  if (!config_) return;
  realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(lastHittedViewID_);
  if (!target || !EnsureDouble()) return;
  HitTarget(target->gameObject(), lastHittedViewID_);
  AfterStrike(target->gameObject());
}

// Spawns the double on its first strike and reuses it for later ones. HitTarget uses the double
// without a null check, so it may run only after this has returned true.
bool HeroPerkMonkAstralDouble::EnsureDouble() {
  if (monkDouble()) return true;
  engine::GameObject* go = core::PoolsManager::Inst(config_->monkDoublePrefab, transform().position(), engine::Quat::identity());
  monkDouble_ = engine::Ref<MonkDouble>(go ? go->GetComponent<MonkDouble>() : nullptr);
  if (monkDouble_) return true;
  engine::Log::Error(config_->name + ": " + config_->monkDoublePrefab + " makes no astral double");
  if (go) core::PoolsManager::Despawn(go);
  return false;
}

void HeroPerkMonkAstralDouble::HitTarget(engine::GameObject& target, std::int32_t viewId) {
  MonkDouble* strikingDouble = monkDouble();
  strikingDouble->ShowHitPose();
  const auto* capsule = target.GetComponent<engine::CapsuleCollider>();
  // The double stands one unit outside the mob's capsule. With a radius of 0.5, a mob at x 10 and
  // side -1 it lands at x 8.5, and it turns to the mob only after the move.
  const float d = (capsule ? capsule->radius() : 0.0f) + 1.0f;
  const engine::Vector3 at = target.transform().position();
  engine::Transform& look = strikingDouble->transform();
  look.set_position(at + engine::Vector3(static_cast<float>(SideOf(viewId)) * d, 0, 0));
  look.LookAt(at);
  if (auto* health = target.GetComponent<player::MobHealth>()) {
    // Every client applies the damage itself, with the amount taken from its own config and the
    // hero's perk level.
    health->Damage(config_->GetFullDamage(hero_.PerkLevel(1)), hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, true,
                   nullptr);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("monkDoubleHit", transform().position());
  ++hitsCount_;
  if (MonkDoubleHighFx() && !config_->spawnFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->spawnFx, look.position(), engine::Quat::identity()), kSpawnFxLife);
  }
}

void HeroPerkMonkAstralDouble::AfterStrike(engine::GameObject& target) {
  if (!hero_.IsDecider()) return;
  // With hitsCount set to 3, the first two strikes each schedule another and the third sends the
  // despawn.
  if (hitsCount_ < config_->hitsCount) {
    // The position goes along with the reference because the mob may be gone before the wait is
    // over.
    StartCoroutine(WaitAndGetNextTarget(engine::Ref<engine::GameObject>(&target), target.transform().position()));
  } else if (realtime::NetworkView* view = hero_.view()) {
    view->RPC<&HeroPerkMonkAstralDouble::DespawnMonkDouble>(realtime::RpcTarget::All);
  }
}

engine::Routine HeroPerkMonkAstralDouble::WaitAndGetNextTarget(engine::Ref<engine::GameObject> target, engine::Vector3 lastPosition) {
  co_await engine::WaitForSeconds{kLeapDelay};
  // A mob that still exists may have moved, so the search starts from where it is now; otherwise
  // it starts from where it was struck.
  if (const engine::GameObject* still = target.get()) lastPosition = still->transform().position();
  FindAndHitNextTarget(target.get(), lastPosition);
}

void HeroPerkMonkAstralDouble::FindAndHitNextTarget(const engine::GameObject* target, engine::Vector3 lastPosition) {
  realtime::NetworkView* view = hero_.view();
  // The decider is checked again, since the role may have passed to another client during the
  // wait.
  if (!view || !hero_.IsDecider()) return;
  const mobs::RoomMobsManager& registry = mobs::RoomMobsManager::Get();
  const std::vector<player::MobHealth*> others = registry.GetMobsInRadius(lastPosition, config_->attackDistance, target);
  // Another mob in range is preferred, picked at random. Only when there is none does the search
  // include the mob just struck, which then gets hit again.
  if (!others.empty()) {
    if (SendHit(*others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))])) return;
  } else if (const player::MobHealth* nearest = registry.GetNearestMob(lastPosition, config_->attackDistance, nullptr)) {
    if (&nearest->gameObject() == target) {
      view->RPC<&HeroPerkMonkAstralDouble::HitSameTargetMonkDoubleRPC>(realtime::RpcTarget::All);
      return;
    }
    if (SendHit(*nearest)) return;
  }
  // Reached when no mob is in range or the strike could not be sent; without it the double would
  // stay out with nothing to drive it.
  view->RPC<&HeroPerkMonkAstralDouble::DespawnMonkDouble>(realtime::RpcTarget::All);
}

// Runs as a message and also straight from Release. With no active double it only clears the
// reference and the count, so a repeated call does no harm.
void HeroPerkMonkAstralDouble::DespawnMonkDouble() {
  if (MonkDouble* live = monkDouble()) core::PoolsManager::Despawn(&live->gameObject());
  monkDouble_ = {};
  hitsCount_ = 0;
}

void HeroPerkMonkAstralDouble::OnDespawned() {
  // Stops a pending WaitAndGetNextTarget first, so that no further strike is sent after the double
  // has been taken away.
  StopAllCoroutines();
  Release();
  engine::Destroy(*this);
}

void HeroPerkMonkAstralDouble::OnDestroy() { Release(); }

void HeroPerkMonkAstralDouble::Release() {
  // Slot 0 stands for no subscription. Setting it back lets both OnDespawned and OnDestroy call
  // Release without unsubscribing twice.
  if (mobDieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(mobDieSlot_);
  mobDieSlot_ = 0;
  DespawnMonkDouble();
  if (HeroPerkSkillSphere* waiting = sphere()) core::PoolsManager::Despawn(&waiting->gameObject());
  sphere_ = {};
}

}  // namespace perks
