/*
 * Network creation starts a coroutine that looks once a frame for a running hero shot close to
 * this projectile. When the nearest one belongs to a hero whose hits this client decides, the
 * coroutine sends one RPC and finishes. The RPC then runs on every client, checks the sender
 * against the hero's controller, and explodes both projectiles.
 */
#include "src/skills/projectiles/ProjectileCollisionsController.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileCollisionsController::BindMethods(engine::MethodTable& t) {
  t.Rpc("DestroyProjectilesRPC", &ProjectileCollisionsController::DestroyProjectilesRPC, engine::Sender::Actor(2));
}

void ProjectileCollisionsController::Awake() {
  projectile_ = GetComponent<Projectile>();
  if (Projectile* projectile = projectile_.get()) {
    // Once the projectile is destroyed the search has to stop, or it could still send the RPC for
    // a projectile that has ended.
    destroyListener_ = projectile->onProjectileDestroy.Subscribe([this](Projectile&) { StopCoroutine(checkCollides_); });
  }
}

void ProjectileCollisionsController::OnDestroy() {
  if (Projectile* projectile = projectile_.get()) projectile->onProjectileDestroy.Unsubscribe(destroyListener_);
}

void ProjectileCollisionsController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Ends a search left from an earlier creation, so two loops never run for one projectile.
  StopCoroutine(checkCollides_);
  checkCollides_ = StartCoroutine(CheckCollides());
}

Projectile* ProjectileCollisionsController::NearestHeroShot() {
  // Hero shots carry no collider: the running ones are looked at directly.
  Projectile* nearest = nullptr;
  float best = kReach;
  for (Projectile* shot : engine::FindObjectsOfType<Projectile>()) {
    if (shot == projectile_.get() || !shot->playerOwner() || !shot->isRunning()) continue;
    const float distance = glm::length(shot->transform().position() - transform().position());
    // best starts at the reach itself, so the strict test alone would refuse a first shot at
    // exactly 1.5; the second half lets it in. Later shots must be strictly nearer, so on a tie
    // the first one found stays.
    if (distance < best || (!nearest && distance <= kReach)) {
      nearest = shot;
      best = distance;
    }
  }
  return nearest;
}

engine::Routine ProjectileCollisionsController::CheckCollides() {
  while (true) {
    co_await engine::NextFrame{};
    Projectile* shot = NearestHeroShot();
    realtime::NetworkView* hero = shot ? shot->owner() : nullptr;
    auto* view = GetComponent<realtime::NetworkView>();
    // A nearest shot decided elsewhere is not replaced by the next nearest; the loop just looks
    // again next frame.
    if (!hero || !view || !shot->DecidesHits()) continue;
    view->RPC<&ProjectileCollisionsController::DestroyProjectilesRPC>(realtime::RpcTarget::All, shot->ID(), hero->viewID(),
                                                                       realtime::RealtimeClient::Get().localActorNumber());
    co_return;
  }
}

void ProjectileCollisionsController::DestroyProjectilesRPC(std::int32_t shotId, std::int32_t heroViewId, std::int32_t senderActor) {
  const realtime::NetworkView* hero = realtime::RealtimeClient::Get().FindView(heroViewId);
  // Only the client deciding that hero's shots may shoot down with them.
  if (!hero || hero->controllerActorNr() != senderActor) return;
  for (Projectile* shot : engine::FindObjectsOfType<Projectile>()) {
    // The id is compared together with the owner, since shots of different heroes may carry the
    // same id.
    if (shot->isRunning() && shot->ID() == shotId && shot->owner() == hero) {
      shot->ExplodeProjectile(shot->transform().position(), true);
      break;
    }
  }
  if (Projectile* own = projectile_.get()) own->ExplodeProjectile(transform().position(), true);
}

}  // namespace skills
