/*
 * Sorts what enters the trigger into heroes and mobs by their health component. A hero is moved
 * back over several frames by the Rescue coroutine, and a mob is killed on the spot. Colliders of
 * other objects are ignored.
 */
#include "src/dungeon/props/DesintegratorController.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/run/GameManager.h"

namespace dungeon {

void DesintegratorController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (player::PlayerHealth::GetPlayerHealth(&go)) {
    engine::Log::Info("Player " + go.name() + " has been fallen");
    // Only the client whose own hero fell moves it; for another player's hero the fall is just
    // logged.
    if (run::GameManager::Get().GetCurrentPlayer() == &go) StartCoroutine(Rescue(engine::Ref<engine::GameObject>(&go)));
    return;
  }
  // The cast gives null both for an object without health and for health of another kind, so one
  // check covers both.
  auto* mob = dynamic_cast<player::MobHealth*>(player::Health::GetHealth(&go));
  if (!mob) return;
  engine::Log::Info("Desintegrate mob: " + go.name());
  mob->KillMob(engine::Vector3(0));
  // The mob's removal goes to every client from the one that controls it.
  const auto* view = go.GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) mob->DespawnMob();
}

// Takes the reference by value, because the routine outlives the call that started it. The hero
// can vanish during a wait, hence the second check before it is moved. PlayerColisions is off for
// a frame before the move and a frame after it, so it does not act during the jump.
engine::Routine DesintegratorController::Rescue(engine::Ref<engine::GameObject> hero) {
  if (!hero) co_return;
  engine::Ref<player::PlayerColisions> pushBack = hero->GetComponent<player::PlayerColisions>();
  if (pushBack) pushBack->set_enabled(false);
  co_await engine::NextFrame{};
  if (!hero) co_return;
  const engine::Vector3 back = engine::NavMesh::NearestWalkablePoint(hero->transform().position());
  hero->transform().set_position(back);
  engine::Log::Info(std::string("position: (") + engine::ToString(back.x, "F2") + ", " + engine::ToString(back.y, "F2") + ", " + engine::ToString(back.z, "F2") + ")");
  co_await engine::NextFrame{};
  if (pushBack) pushBack->set_enabled(true);
}

}  // namespace dungeon
