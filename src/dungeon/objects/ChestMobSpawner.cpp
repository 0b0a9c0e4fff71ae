/*
 * Drops a chest to the ground, hurts heroes near its landing and turns it into a mob.
 * StartDropAnimation shows a warning zone on all clients and runs Drop, which moves the chest and
 * sends the blow on landing. The chest's death, an immediate spawn or the event that clears boss
 * chests all lead to OnDie, where the master creates the mob and destroys the chest. If the owner
 * dies before that, the chest goes without a mob.
 */
#include "src/dungeon/objects/ChestMobSpawner.h"

#include <exception>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobai/spawn/SpawnMob.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace dungeon {

namespace {
constexpr engine::Quaternion kNoRotation{1, 0, 0, 0};
// Shorter distances count as no direction, which avoids dividing by a length near zero.
constexpr float kNoDirection = 0.00001f;
}  // namespace

void ChestMobSpawner::BindMethods(engine::MethodTable& t) {
  // The master drives room objects; anyone else's zone or blow would hurt heroes at will.
  t.Rpc("ShowAlertZoneRPC", &ChestMobSpawner::ShowAlertZoneRPC, engine::Sender::Master());
  t.Rpc("AoeDamageRPC", &ChestMobSpawner::AoeDamageRPC, engine::Sender::Master());
}

void ChestMobSpawner::Start() {
  health_ = player::Health::GetHealth(&gameObject());
  if (player::Health* health = health_.get()) {
    dieHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  } else {
    // Without health neither the chest's death nor the clearing event leads to OnDie, and only
    // spawnImmediately still brings its mob.
    engine::Log::Error("ChestMobSpawner " + gameObject().name() + ": no health");
  }
  subs_.Add<core::DestroyAllBossChestsEvent>(this, &ChestMobSpawner::OnDestroyAllChest);
}

void ChestMobSpawner::OnDestroy() { Unhook(); }

// Clears the references as it goes, so a second call finds no health to unsubscribe from.
void ChestMobSpawner::Unhook() {
  if (player::Health* health = health_.get()) health->onDie.Unsubscribe(dieHandler_);
  if (player::Health* owner = ownerHealth_.get()) owner->onDie.Unsubscribe(ownerDieHandler_);
  health_ = nullptr;
  ownerHealth_ = nullptr;
  subs_.Clear();
}

// Has to run on the master: both RPCs it leads to are accepted from that sender alone.
void ChestMobSpawner::StartDropAnimation(engine::Vector3 end, bool spawnImmediately, engine::GameObject& owner) {
  ownerHealth_ = player::Health::GetHealth(&owner);
  if (player::Health* health = ownerHealth_.get()) {
    ownerDieHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnOwnerDie(); });
  }
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ChestMobSpawner::ShowAlertZoneRPC>(realtime::RpcTarget::All, end);
  }
  StartCoroutine(Drop(end, spawnImmediately));
}

engine::Routine ChestMobSpawner::Drop(engine::Vector3 end, bool spawnImmediately) {
  const auto stepTowards = [this, end](engine::Vector3& direction) {
    direction = end - transform().position();
    const float length = glm::length(direction);
    const engine::Vector3 unit = length > kNoDirection ? direction / length : engine::Vector3(0);
    // At a moveSpeed of 10 and a frame of 0.02 seconds the step is 0.2 long.
    return unit * config_.moveSpeed * engine::Time::deltaTime();
  };
  engine::Vector3 direction;
  engine::Vector3 step = stepTowards(direction);
  while (glm::length(direction) > glm::length(step)) {
    step = stepTowards(direction);
    transform().set_position(transform().position() + step);
    co_await engine::NextFrame{};
  }
  engine::Vector3 landed = transform().position();
  // Only the height is set; x and z stay where the last step left them.
  landed.y = kLandingHeight;
  transform().set_position(landed);
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ChestMobSpawner::AoeDamageRPC>(realtime::RpcTarget::All);
  if (spawnImmediately) OnDie();
}

void ChestMobSpawner::OnDie() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Several paths can reach this point, so spawned_ lets just the first one through.
  if (!client.isMasterClient() || spawned_) return;
  spawned_ = true;
  // Once the mob is due, the owner's death must no longer take the chest away.
  if (player::Health* owner = ownerHealth_.get()) owner->onDie.Unsubscribe(ownerDieHandler_);
  ownerHealth_ = nullptr;
  // A value of 0.7 picks mobPrefab, 0.5 or less picks mob2Prefab.
  const std::string& prefab = engine::Random::value() > 0.5f ? config_.mobPrefab : config_.mob2Prefab;
  const engine::Vector3 at = mobskills::MobSkillCast::SnapToMesh(transform().position());
  engine::GameObject* mob = nullptr;
  try {
    mob = client.InstantiateSceneObject(prefab, at, kNoRotation);
  } catch (const std::exception& error) {
    // After a failure mob stays null, yet a chest with a view is still destroyed below and
    // spawned_ stays set, so there is no second try.
    engine::Log::Error("ChestMobSpawner: mob \"" + prefab + "\" not created: " + error.what());
  }
  if (mob && !LevelBuildDirector::IsTournament()) {
    if (RoomPlacer* room = RoomPlacer::currentRoomPlacer()) {
      room->AddMobCount(1);
      room->AddMobs(*mob);
    } else {
      engine::Log::Error("ChestMobSpawner: no current room, the mob \"" + prefab + "\" joins no fight");
    }
  }
  if (mob) mobai::SpawnMob::Wake(*mob, net::CitadelPortals::GetCurrentPortalNumber());
  if (auto* view = GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

void ChestMobSpawner::OnDestroyAllChest() {
  const player::Health* health = health_.get();
  // A chest that is already dead is left to the onDie path.
  if (health && !health->isDead()) OnDie();
}

void ChestMobSpawner::ShowAlertZoneRPC(engine::Vector3 position) {
  // One chest keeps one zone at a time, so an earlier one goes back first.
  ReturnAlertZone();
  engine::GameObject* zone = core::PoolsManager::Inst(config_.alertZone, position, kNoRotation);
  if (!zone) {
    engine::Log::Error("ChestMobSpawner: no alert zone \"" + config_.alertZone + "\"");
    return;
  }
  alertZoneGo_ = zone;
  if (zone->transform().childCount() > 0) {
    // The scale spans the full width: a damageRadius of 3 gives 6.
    const float across = 2.0f * config_.damageRadius;
    zone->transform().GetChild(0).set_localScale(engine::Vector3(across, across, transform().localScale().z));
  }
}

void ChestMobSpawner::AoeDamageRPC() {
  const engine::GameObject* zone = alertZoneGo_.get();
  const engine::Vector3 fxAt = zone ? zone->transform().position() : transform().position();
  if (engine::GameObject* fx = core::PoolsManager::Inst(config_.explodeFx, fxAt, kNoRotation)) {
    core::PoolsManager::Despawn(fx, kExplodeFxLife);
  }
  // Each client hurts only its own hero, measured from the chest, not from the zone.
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  player::Health* health = hero ? player::Health::GetHealth(hero) : nullptr;
  // A hero exactly at damageRadius is still hit.
  if (health && !health->isDead() &&
      glm::distance(hero->transform().position(), transform().position()) <= config_.damageRadius) {
    // The push follows the chest's forward direction, wherever the hero stands around it.
    const engine::Vector3 push = transform().forward() * kPushForward + engine::Vector3(0, kPushUp, 0);
    health->Damage(config_.damage, -1, &gameObject(), push, false, false, nullptr);
  }
  ReturnAlertZone();
}

void ChestMobSpawner::OnOwnerDie() {
  if (player::Health* owner = ownerHealth_.get()) owner->onDie.Unsubscribe(ownerDieHandler_);
  ownerHealth_ = nullptr;
  ReturnAlertZone();
  auto* view = GetComponent<realtime::NetworkView>();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A client that neither owns the view nor is master only puts its zone away.
  if (view && (view->isMine() || client.isMasterClient())) client.Destroy(*view);
}

void ChestMobSpawner::ReturnAlertZone() {
  if (engine::GameObject* zone = alertZoneGo_.get()) core::PoolsManager::Despawn(zone);
  // Forgetting the zone keeps a later call from despawning one the pool may have handed out again.
  alertZoneGo_ = nullptr;
}

}  // namespace dungeon
