/*
 * Carries one meteor from its announcement to its clean-up. Run sends an RPC to all clients, and
 * RunRPC starts Fall there, so each client moves its own rock by its own frame time and reaches
 * Explode by itself. Explode swaps the marker for the impact effect, deals damage, and starts the
 * timers that hide the effect and remove the zone; creating mobs and destroying the zone are left
 * to the master. The zone is pooled, so OnDespawned has to bring the state back to that of an
 * unused one.
 */
#include "src/mobai/meteor/MeteorZoneController.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobai/meteor/MeteorController.h"
#include "src/mobai/spawn/SpawnMob.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::Vector3;

namespace {
const engine::Quaternion kUnturned(1, 0, 0, 0);
}  // namespace

void MeteorZoneController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &MeteorZoneController::RunRPC, engine::Sender::Master());
  t.Method("OnDespawned", &MeteorZoneController::OnDespawned);
}

void MeteorZoneController::SetLook(Look look, engine::GameObject* zoneDecal, engine::GameObject* explodeFx) {
  look_ = std::move(look);
  zoneDecal_ = zoneDecal;
  explodeFx_ = explodeFx;
}

MeteorController* MeteorZoneController::meteor() const {
  engine::GameObject* meteor = meteor_.get();
  return meteor ? meteor->GetComponent<MeteorController>() : nullptr;
}

void MeteorZoneController::Run(engine::GameObject& owner, int damage) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* ownerView = owner.GetComponent<realtime::NetworkView>();
  if (!view || !ownerView) {
    engine::Log::Error("MeteorZoneController: the zone or its caster " + owner.name() + " has no network view; no meteor falls");
    return;
  }
  // The caster travels as its view id, because an object pointer means nothing on another client;
  // RunRPC looks the id up again there.
  view->RPC<&MeteorZoneController::RunRPC>(realtime::RpcTarget::All, ownerView->viewID(), std::int32_t{damage});
}

void MeteorZoneController::RunRPC(std::int32_t ownerViewId, std::int32_t damage) {
  realtime::NetworkView* ownerView = realtime::RealtimeClient::Get().FindView(ownerViewId);
  if (!ownerView) {
    engine::Log::Error("MeteorZoneController: \"RunRPC\" names no caster with view id " + std::to_string(ownerViewId) +
                       "; dropped");
    return;
  }
  // Fall sets falling_, Explode trades it for exploded_, and that one stays set until OnDespawned.
  // A zone therefore takes one run for each stay outside the pool.
  if (falling_ || exploded_) {
    engine::Log::Warning("MeteorZoneController: a second \"RunRPC\" for one zone dropped");
    return;
  }
  owner_ = &ownerView->gameObject();
  damage_ = damage;
  StartCoroutine(Fall());
}

engine::Routine MeteorZoneController::Fall() {
  falling_ = true;
  const Vector3 zone = transform().position();
  if (engine::GameObject* decal = zoneDecal_.get()) {
    const Vector3 scale = decal->transform().localScale();
    // The decal's x and z scale become the diameter, which fits a decal one unit wide at scale 1:
    // a radius of 2 gives a width of 4. Its thickness, the y scale, is kept.
    const float width = 2 * look_.dmgRadius;
    decal->transform().set_localScale(Vector3(width, scale.y, width));
  }
  ShowDecal(true);
  // startHeight is a world height, not a height above the zone: with 15 and a zone at y 1 the rock
  // falls 14 units, straight down since x and z are the zone's.
  const Vector3 start(zone.x, look_.startHeight, zone.z);
  meteor_ = look_.meteor.empty() ? nullptr : core::PoolsManager::Inst(look_.meteor, start, kUnturned);
  if (MeteorController* rock = meteor()) rock->Run();
  // Fixed once: the meteor falls along it even if the zone is moved.
  const Vector3 offset = zone - start;
  const float length = glm::length(offset);
  // A zone exactly at the start height gives a zero offset, and dividing by its length would yield
  // no valid direction.
  const Vector3 direction = length > 0 ? offset / length : Vector3(0, -1, 0);
  if (look_.moveSpeed <= 0 && start.y > zone.y) {
    engine::Log::Error("MeteorZoneController: a meteor with no fall speed lands at once");
  }
  Vector3 at = start;
  // The fall is timed by at, not by the rock, so the impact comes even when no rock could be made.
  // From 15 to 0 at speed 3 it takes about 5 seconds, and the last step may end slightly below the
  // zone. Without the speed test a speed of 0 would keep the loop going for good.
  while (at.y > zone.y && look_.moveSpeed > 0) {
    co_await engine::NextFrame{};
    at += direction * look_.moveSpeed * engine::Time::deltaTime();
    if (engine::GameObject* rock = meteor_.get()) rock->transform().set_position(at);
  }
  Explode();
}

void MeteorZoneController::Explode() {
  falling_ = false;
  exploded_ = true;
  // A rock with a controller despawns itself after its own delay, so its trail can fade; a pooled
  // object without one is given back here directly. The reference is dropped afterwards so that
  // OnDespawned does not stop the same rock again, when the pool may already have lent it out.
  if (MeteorController* rock = meteor()) {
    rock->Stop();
  } else if (engine::GameObject* bare = meteor_.get()) {
    core::PoolsManager::Despawn(bare);
  }
  meteor_.reset();
  ShowDecal(false);
  if (engine::GameObject* fx = explodeFx_.get()) {
    fx->SetActive(true);
    StartCoroutine(HideFxLater());
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(kImpactSound, transform().position());
  DamageHeroes();
  // Scene objects are shared by all clients, so only one of them may create the mobs; otherwise
  // each client would add its own set.
  if (realtime::RealtimeClient::Get().isMasterClient()) SpawnImpactMobs();
  StartCoroutine(DestroyLater());
}

void MeteorZoneController::DamageHeroes() {
  run::GameManager::Get().FillAllPlayers(heroes_);
  const Vector3 center = transform().position();
  // Squared distances are compared, which spares a square root. Height counts as well: with a
  // radius of 2 the limit is 4, so a hero 1.5 off in both x and z gives 4.5 and is missed.
  const float reach = look_.dmgRadius * look_.dmgRadius;
  const Vector3 force = transform().forward() * kPushForward + Vector3(0, kPushUp, 0);
  for (engine::GameObject* hero : heroes_) {
    if (!hero) continue;
    const Vector3 offset = hero->transform().position() - center;
    if (glm::dot(offset, offset) > reach) continue;
    player::Health* health = player::Health::GetHealth(hero);
    if (!health || health->isDead()) continue;
    // Applied by the hero's own client only (the master for a bot), so each hero is hit once.
    health->Damage(damage_, -1, owner_.get(), force, false, false, nullptr);
  }
}

void MeteorZoneController::SpawnImpactMobs() {
  if (look_.mob.empty() || look_.mobCount < 1) return;
  dungeon::RoomPlacer* room = dungeon::RoomPlacer::currentRoomPlacer();
  const engine::GameObject* caster = owner_.get();
  const mobs::MobController* casterMob = caster ? mobs::MobController::GetMobController(caster) : nullptr;
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  // A caster that is gone by the impact, or is no mob, counts as level 0. A caster of level 4 with
  // 3 extra loop levels brings mobs of level 7.
  const int level = (casterMob ? casterMob->currlevel() : 0) + (director ? director->extraMobLevelsForLoop() : 0);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (int n = 0; n < look_.mobCount; ++n) {
    engine::GameObject* mob = client.InstantiateSceneObject(look_.mob, transform().position(), transform().rotation());
    if (!mob) continue;
    // Outside every room (a test arena) the mob fights uncounted.
    if (room) {
      room->AddMobCount(1);
      room->AddMobs(*mob);
    }
    SpawnMob::Wake(*mob, level);
  }
}

engine::Routine MeteorZoneController::HideFxLater() {
  // Shorter than kDestroyDelay, so the effect has its 3 seconds before the zone is taken away at
  // 5.
  co_await engine::WaitForSeconds{kExplodeFxSeconds};
  if (engine::GameObject* fx = explodeFx_.get()) fx->SetActive(false);
}

engine::Routine MeteorZoneController::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyDelay};
  // Whoever is master by then takes the zone away; it goes back to its pool.
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) co_return;
  if (auto* view = GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

void MeteorZoneController::ShowDecal(bool shown) {
  if (engine::GameObject* decal = zoneDecal_.get()) decal->SetActive(shown);
}

void MeteorZoneController::OnDespawned() {
  // Comes first, because a pending Fall or timer would otherwise carry on into the zone's next use
  // and explode or destroy it early.
  StopAllCoroutines();
  if (MeteorController* rock = meteor()) rock->Stop();
  meteor_.reset();
  ShowDecal(false);
  if (engine::GameObject* fx = explodeFx_.get()) fx->SetActive(false);
  owner_.reset();
  damage_ = 0;
  falling_ = false;
  exploded_ = false;
}

}  // namespace mobai
