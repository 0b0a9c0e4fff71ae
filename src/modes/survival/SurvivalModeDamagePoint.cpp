/*
 * Takes survival mobs off the field once they reach this point's z and reports what each one
 * costs. Every Update collects the room's mobs, skips the dead and those short of the line, shows
 * the damage and the explosion, removes the mob and publishes its cost. The level's health is not
 * touched here: that is left to whoever listens to the event.
 */
#include "src/modes/survival/SurvivalModeDamagePoint.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeData.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace modes {

namespace {

// The controller's data goes first because it may have been replaced there; the asset serves
// scenes without a controller. By default a common mob costs 1, an elite 3 and a miniboss 5.
int CostOf(mobs::MobType type) {
  const SurvivalModeController* survival = SurvivalModeController::Get();
  const SurvivalModeData& data = survival ? survival->survivalModeData() : SurvivalModeData::Get();
  switch (type) {
    case mobs::MobType::elite:
      return data.damageEliteMob;
    case mobs::MobType::miniboss:
      return data.damageMinibossMob;
    default:
      return data.damageMob;
  }
}

}  // namespace

engine::Vector3 SurvivalModeDamagePoint::GetPosition() {
  const SurvivalModeDamagePoint* point = engine::Singleton<SurvivalModeDamagePoint>::Get();
  return point ? point->transform().position() : engine::Vector3(0);
}

void SurvivalModeDamagePoint::Update() {
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  const float line = transform().position().z;
  for (player::MobHealth* mob : mobs_) {
    // A mob killed beyond the line costs nothing.
    if (mob->isDead()) continue;
    const engine::Vector3 at = mob->transform().position();
    // Mobs march towards larger z: with the line at 10, one at 9.9 walks on and one at 10 counts.
    if (at.z < line) continue;
    const mobs::MobController* controller = mobs::MobController::GetMobController(&mob->gameObject());
    // A mob without a controller is charged as a common one.
    const int cost = CostOf(controller ? controller->type() : mobs::MobType::common);
    if (ui::WorldCanvasDrawer* drawer = engine::Singleton<ui::WorldCanvasDrawer>::Get()) drawer->ShowDamageInSurvivalMode(at, -cost);
    if (!mobExplosionFx_.empty()) {
      if (engine::GameObject* fx = core::PoolsManager::Spawn(mobExplosionFx_, at + kFxOffset, engine::Quaternion(1, 0, 0, 0))) {
        core::PoolsManager::Despawn(fx, kFxLifetime);
      }
    }
    mob->DisableAndDestroyLocaly();
    // The cost is published as a positive number, while the drawer above gets it negated.
    core::GlobalEventManager::Get().GetEvent<OnMobReachDamagePointInSurvivalMode>().Publish(cost);
  }
}

}  // namespace modes
