/*
 * StartFx begins the dissolve on the shapes of one layer, then a routine waits, places the debris
 * and raises the amount to 1. isRun_ blocks a second start until the routine ends or the object is
 * enabled again. The debris stays in fx_ until a disable or destroy hands it back.
 */
#include "src/effects/fx/ObjectRemoveFxController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"

namespace effects {

void ObjectRemoveFxController::Set(const Setup& setup) {
  setup_ = setup;
  debrisPoint_ = setup.debrisPoint;
}

void ObjectRemoveFxController::StartFx() {
  if (isRun_) return;
  isRun_ = true;
  dissolve_.Begin(gameObject(), setup_.objectLayer, setup_.dissolveColor);
  StartCoroutine(Dissolve());
}

engine::Routine ObjectRemoveFxController::Dissolve() {
  co_await engine::WaitForSeconds{setup_.dissolveDelay};
  if (!setup_.debrisTemplate.empty()) {
    // Without a live debris point the object itself carries the debris, which takes its position
    // from the point but its rotation from this object.
    engine::GameObject* point = debrisPoint_.get() ? debrisPoint_.get() : &gameObject();
    if (engine::GameObject* debris = core::PoolsManager::Inst(setup_.debrisTemplate, point->transform().position(), transform().rotation())) {
      debris->transform().SetParent(&point->transform());
      fx_ = debris;
    }
  }
  for (float left = setup_.dissolveTime; left > 0; left -= engine::Time::deltaTime()) {
    dissolve_.Set(1.0f - left / setup_.dissolveTime);
    co_await engine::NextFrame{};
  }
  // The last pass of the loop stops short of 1: with a dissolveTime of 1 and 0.02 left it sets
  // 0.98.
  dissolve_.Set(1.0f);
  isRun_ = false;
}

void ObjectRemoveFxController::Restore() {
  dissolve_.Restore();
  isRun_ = false;
}

void ObjectRemoveFxController::ReturnFx() {
  if (engine::GameObject* debris = fx_.get()) core::PoolsManager::DespawnOrDestroy(*debris);
  fx_.reset();
}

void ObjectRemoveFxController::OnEnable() { Restore(); }

void ObjectRemoveFxController::OnDisable() { ReturnFx(); }

void ObjectRemoveFxController::OnDestroy() { ReturnFx(); }

}  // namespace effects
