/*
 * Tells the rest of the game, through a global event, whether the local hero stands where this
 * trader can be robbed. Both trigger callbacks drop colliders that aren't the local hero's;
 * entering then publishes the trader found in the parents, and leaving publishes a null one.
 */
#include "src/dungeon/traders/StealFromTraderController.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/run/GameManager.h"

namespace dungeon {

void StealFromTraderController::Start() { traderController_ = gameObject().GetComponentInParent<TraderController>(); }

bool StealFromTraderController::IsLocalHero(const engine::GameObject& go) {
  // Looked up on first need, since the hero may not exist when this component starts. Until one is
  // found, colliders are turned away.
  if (!curPlayer_) curPlayer_ = run::GameManager::Get().GetCurrentPlayer();
  return curPlayer_ && curPlayer_.get() == &go;
}

void StealFromTraderController::OnTriggerEnter(engine::Collider& other) {
  if (IsLocalHero(other.gameObject())) Publish(true);
}

void StealFromTraderController::OnTriggerExit(engine::Collider& other) {
  if (IsLocalHero(other.gameObject())) Publish(false);
}

void StealFromTraderController::Publish(bool canSteal) {
  core::StealFromTraderActiveEventArgs args;
  args.canSteal = canSteal;
  args.traderController = canSteal ? traderController_.get() : nullptr;
  core::GlobalEventManager::Get().GetEvent<core::StealFromTraderActiveEvent>().Publish(&args);
}

}  // namespace dungeon
