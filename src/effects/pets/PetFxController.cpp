/*
 * Plays the pet's summon effect on every client: one call goes out with the delay, and each
 * receiver waits by itself before spawning the effect from the pool.
 */
#include "src/effects/pets/PetFxController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/data/PetFxMap.h"
#include "src/core/pools/PoolsManager.h"

namespace effects {

void PetFxController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowSummonFxRPC", &PetFxController::ShowSummonFxRPC, engine::Sender::Owner());
}

void PetFxController::ShowSummonFxForNet(float delay) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetFxController::ShowSummonFxRPC>(realtime::RpcTarget::All, delay);
}

void PetFxController::ShowSummonFxRPC(float delay) {
  if (delay > 0) {
    StartCoroutine(ShowLater(delay));
  } else {
    ShowSummonFx();
  }
}

// The position is read after the wait, so the effect appears where the pet stands by then, not
// where it stood when the call came.
engine::Routine PetFxController::ShowLater(float delay) {
  co_await engine::WaitForSeconds{delay};
  ShowSummonFx();
}

void PetFxController::ShowSummonFx() {
  const core::PetFxMap& map = core::PetFxMap::Get();
  // Item(0) below needs at least one entry.
  if (map.petFxs.empty()) {
    engine::Log::Error("PetFxController: the pets' effect list is empty; no summon effect");
    return;
  }
  if (engine::GameObject* fx = core::PoolsManager::Spawn(map.Item(0), transform().position(), transform().rotation())) {
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

}  // namespace effects
