/*
 * Listens to the mob's cast event and records the shots flagged for manual destruction.
 * DestroyProjectiles sends an RPC from the master; its handler explodes the recorded shots on the
 * master and empties the list everywhere.
 */
#include "src/skills/projectiles/ProjectileManualDestroy.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void ProjectileManualDestroy::BindMethods(engine::MethodTable& t) {
  t.Rpc("DestroyProjectilesRPC", &ProjectileManualDestroy::DestroyProjectilesRPC, engine::Sender::Master());
}

void ProjectileManualDestroy::Awake() {
  mobController_ = GetComponent<mobs::MobController>();
  if (mobs::MobController* mob = mobController_.get()) {
    castListener_ = mob->onProjectileCast.Subscribe([this](Projectile& shot) {
      if (shot.isManualDestroy()) projectiles_.emplace_back(&shot);
    });
  }
}

void ProjectileManualDestroy::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (mobs::MobController* mob = mobController_.get()) mob->onProjectileCast.Unsubscribe(castListener_);
}

void ProjectileManualDestroy::DestroyProjectiles() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ProjectileManualDestroy::DestroyProjectilesRPC>(realtime::RpcTarget::All);
}

void ProjectileManualDestroy::DestroyProjectilesRPC() {
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    for (const engine::Ref<Projectile>& kept : projectiles_) {
      Projectile* shot = kept.get();
      // A recorded shot may since have been destroyed, deactivated or stopped on its own; only one
      // still in flight is exploded.
      if (shot && shot->gameObject().activeInHierarchy() && shot->isRunning()) shot->ExplodeProjectile(shot->transform().position(), true);
    }
  }
  // Outside the master check on purpose of state: a client that becomes master later does not
  // explode shots recorded before this command.
  projectiles_.clear();
}

}  // namespace skills
