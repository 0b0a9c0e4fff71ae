/*
 * Runs a bomb from arming to blast through two network calls. Run sends RunRPC, which on each
 * client ties the bomb to its bot and starts Fuse; when the fuse ends, the master alone sends
 * ExplodeRPC with the damage worked out. The owner's death cuts this path short by stopping the
 * fuse. The owner refs, the warning zone, the timer and the death listener are the shared state,
 * and the release and despawn helpers clear their part of it so that they can be called from
 * several endings.
 */
#include "src/mobai/bomb/BombBotController.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/pets/PetHealth.h"
#include "src/mobai/bomb/ModelHideController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace mobai {

namespace {
// The identity rotation, w first: the zone and the blast effect ignore which way the bomb faces.
const engine::Quaternion kUnturned(1, 0, 0, 0);

void PlaySound(const std::string& sound, engine::Transform& on) {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &on);
}

// Shorter ticks as the blast nears.
float TickWait(float remaining) {
  // A 3 s fuse ticks at 3 and 2.5 s left, then every 0.25 s from 2 s, then every 0.1 s from 1 s.
  // The bounds are strict, so exactly 2 s left already gives the shorter wait.
  if (remaining > 2) return 0.5f;
  if (remaining > 1) return 0.25f;
  return 0.1f;
}
}  // namespace

void BombBotController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &BombBotController::RunRPC, engine::Sender::Master());
  t.Rpc("ExplodeRPC", &BombBotController::ExplodeRPC, engine::Sender::Master());
}

void BombBotController::Awake() {
  // Settings given through SetSettings win over the asset, so they must be set before Awake runs.
  if (authored_) return;
  try {
    settings_ = core::BombBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Bomb bot settings not read, the bomb keeps its defaults: ") + error.what());
  }
}

// Sends the bot's view id, since a pointer means nothing on another client. Both objects need a
// network view, or nothing is sent.
void BombBotController::Run(engine::GameObject& owner) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* ownerView = owner.GetComponent<realtime::NetworkView>();
  if (!view || !ownerView) {
    engine::Log::Error("BombBotController: the bomb or its bot " + owner.name() + " has no network view; not armed");
    return;
  }
  view->RPC<&BombBotController::RunRPC>(realtime::RpcTarget::All, ownerView->viewID());
}

void BombBotController::RunRPC(std::int32_t ownerViewId) {
  realtime::NetworkView* ownerView = realtime::RealtimeClient::Get().FindView(ownerViewId);
  if (!ownerView) {
    engine::Log::Error("BombBotController: no bot with view id " + std::to_string(ownerViewId) + "; the bomb stays unarmed");
    return;
  }
  // A second call would subscribe and start a fuse again, and the first listener id would be lost.
  if (owner_) return;  // armed once
  engine::GameObject& owner = ownerView->gameObject();
  owner_ = &owner;
  ownerHealth_ = owner.GetComponent<player::Health>();
  ownerBuffs_ = owner.GetComponent<effects::CurrentBuffs>();
  ownerPerks_ = owner.GetComponent<player::PlayerPerks>();
  if (effects::CurrentBuffs* buffs = ownerBuffs_.get()) buffs->IgnoreControlBuffs(true);
  if (player::PlayerPerks* perks = ownerPerks_.get()) perks->IgnoreControlPerks(true);
  // A bot without health still gets a ticking bomb, but no death can then defuse it.
  if (player::Health* health = ownerHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnOwnerDied(); });
  }
  bombTimer_ = StartCoroutine(Fuse());
}

// Each client runs its own fuse for the zone and the ticks; only the last step depends on being
// master.
engine::Routine BombBotController::Fuse() {
  const engine::Vector3 at = transform().position();
  if (!settings_.alertZone.empty()) {
    zone_ = core::PoolsManager::Inst(settings_.alertZone, at, kUnturned);
    if (engine::GameObject* zone = zone_.get(); zone && zone->transform().childCount() > 0) {
      engine::Transform& ring = zone->transform().GetChild(0);
      // The scale is a diameter: a radius of 3 gives 6 across, and the ring keeps its height.
      const float width = 2 * settings_.damageRadius;
      ring.set_localScale(engine::Vector3(width, ring.localScale().y, width));
    }
  }
  const float start = engine::Time::time();
  for (;;) {
    // Measured from the start time rather than by adding up waits, so late frames do not pile up.
    // The last wait can still overrun the end by a tick.
    const float remaining = start + settings_.timeToExplode - engine::Time::time();
    if (remaining <= 0) break;
    PlaySound(settings_.timerSound, transform());
    co_await engine::WaitForSeconds{TickWait(remaining)};
  }
  // Cleared first, so that isTicking turns false and a later owner death does not stop a routine
  // that has already ended.
  bombTimer_ = {};
  // Asked only now, so if the master role moves during the fuse, the client holding it at the end
  // sends the blast.
  if (!realtime::RealtimeClient::Get().isMasterClient()) co_return;
  const engine::GameObject* owner = owner_.get();
  const auto* params = owner ? owner->GetComponent<player::PlayerParams>() : nullptr;
  // Skill power is cut to a whole number: damage 40 with power 12.7 sends 52. An owner that is
  // gone adds 0.
  const int power = params ? static_cast<int>(params->skillPower.GetValue()) : 0;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&BombBotController::ExplodeRPC>(realtime::RpcTarget::All, std::int32_t{settings_.damage + power});
  }
}

void BombBotController::ExplodeRPC(std::int32_t damage) {
  DespawnZone();
  const engine::Vector3 at = transform().position();
  if (!settings_.explosionFx.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(settings_.explosionFx, at, kUnturned)) {
      // The sound is tied to the effect's transform, so without an effect there is no sound
      // either.
      PlaySound(settings_.explodeSound, fx->transform());
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  DamageInReach(damage);
  engine::GameObject* owner = owner_.get();
  // The damage above needs no owner; hiding and killing do. The model is hidden on every client,
  // while the kill is left to the master and skipped for a bot already dead.
  if (!owner) return;
  if (auto* hide = owner->GetComponent<ModelHideController>()) hide->HideModel();
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* health = owner->GetComponent<player::MobHealth>(); health && !health->isDead()) health->KillMob(engine::Vector3(0));
}

// Each client works out its own victims from the colliders around the bomb. The local hero and
// pets are struck here, bot heroes on the master only, and everything else in the sphere keeps a
// null health and is passed over.
void BombBotController::DamageInReach(int damage) {
  const std::uint32_t mask = (1u << engine::PhysicsLayers::Player) | (1u << engine::PhysicsLayers::IgnoreProjectile);
  engine::Physics::OverlapSphere(transform().position(), settings_.damageRadius, inReach_, mask);
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  const engine::Vector3 force = transform().forward() * 5000.0f + engine::Vector3(0, 2000.0f, 0);
  engine::GameObject* owner = owner_.get();
  std::array<player::Health*, kMaxVictims> struck{};
  std::size_t count = 0;
  for (engine::Collider* collider : inReach_) {
    if (count == struck.size()) break;
    if (!collider) continue;
    engine::GameObject& target = collider->gameObject();
    player::Health* health = nullptr;
    engine::Vector3 push = force;
    if (&target == hero) {
      health = player::PlayerHealth::GetPlayerHealth(&target);
    } else if (target.tag() == "Pet") {
      health = target.GetComponent<effects::PetHealth>();
    } else if (master && bots::BotsController::IsBot(&target)) {
      // A bot hero's health lives on the master; it is not thrown about.
      health = player::PlayerHealth::GetPlayerHealth(&target);
      push = engine::Vector3(0);
    }
    const auto end = struck.begin() + static_cast<std::ptrdiff_t>(count);
    // A victim with several colliders turns up several times; searching the healths already struck
    // makes the blast hurt it once. Dead or skipped targets take no place among the kMaxVictims.
    if (!health || health->isDead() || std::find(struck.begin(), end, health) != end) continue;
    struck[count++] = health;
    health->Damage(damage, -1, owner, push, false, false, nullptr);
  }
}

// Stopping the fuse on the master is what defuses the bomb, since ExplodeRPC is then never sent
// from it.
void BombBotController::OnOwnerDied() {
  ReleaseOwner();
  DespawnZone();
  if (bombTimer_) StopCoroutine(bombTimer_);
  bombTimer_ = {};
}

void BombBotController::ReleaseOwner() {
  if (player::Health* health = ownerHealth_.get(); health && dieListener_ != 0) health->onDie.Unsubscribe(dieListener_);
  // Zero marks the owner as released, which OnDestroy reads to avoid lifting the immunities a
  // second time.
  dieListener_ = 0;
  if (effects::CurrentBuffs* buffs = ownerBuffs_.get()) buffs->IgnoreControlBuffs(false);
  if (player::PlayerPerks* perks = ownerPerks_.get()) perks->IgnoreControlPerks(false);
}

void BombBotController::DespawnZone() {
  if (engine::GameObject* zone = zone_.get()) core::PoolsManager::Despawn(zone);
  // Forgetting the zone makes a repeated call do nothing, so a pooled object is not given back
  // twice.
  zone_.reset();
}

void BombBotController::OnDestroy() {
  // A bomb destroyed while its bot lives must drop the listener, which captures this, and give the
  // bot its control effects back.
  if (dieListener_ != 0) ReleaseOwner();
  DespawnZone();
}

}  // namespace mobai
