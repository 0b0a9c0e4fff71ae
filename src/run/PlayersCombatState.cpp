/*
 * Keeps one flag telling whether a living mob is near the local hero. The hero's creation event
 * starts a coroutine that measures distances, waits, and then publishes the result in the flag.
 * Callers read it through the static query, so they need no instance of their own.
 */
#include "src/run/PlayersCombatState.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"

namespace run {

PlayersCombatState* PlayersCombatState::Get() { return engine::Singleton<PlayersCombatState>::Get(); }

void PlayersCombatState::Awake() {
  engine::Singleton<PlayersCombatState>::Remembered() = this;
  subs_.Add<core::PlayerCreateEvent>(this, &PlayersCombatState::OnPlayerCreate);
}

bool PlayersCombatState::IsLocalPlayerInCombat() {
  const PlayersCombatState* state = Get();
  return state && state->IsCurrecntPlayerInBattle();
}

// A re-seated hero restarts the one loop; the state it finds is the same.
void PlayersCombatState::OnPlayerCreate(core::PlayerCreateEventArgs* const&) {
  // Stopping the previous loop first keeps two loops from writing the same flag at different
  // times.
  if (loop_) StopCoroutine(loop_);
  loop_ = StartCoroutine(CombatLoop());
}

bool PlayersCombatState::IsMobNear() {
  const engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  // Without a hero the check counts as no mob near, so the flag falls by the usual path.
  if (!hero) return false;
  const engine::Vector3 at = hero->transform().position();
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  for (const player::MobHealth* mob : mobs_) {
    if (!mob->isDead() && glm::distance(mob->transform().position(), at) < kBattleDistance) return true;
  }
  return false;
}

engine::Routine PlayersCombatState::CombatLoop() {
  bool first = true;
  for (;;) {
    // The first pass ignores a flag left by an earlier loop, so a restart does not take the longer
    // leaving delay.
    const bool was = !first && isCurPlayerInCombat_;
    first = false;
    const bool now = IsMobNear();
    const bool leaving = was && !now && backend::TutorialManager::IsPassed();
    // The flag changes after the wait, not at the check. A mob found at second 10 raises it at 11;
    // no mob at second 10 lowers it at 12 once the tutorial is passed, else at 11.
    co_await engine::WaitForSeconds{leaving ? kLeaveDelay : kCheckInterval};
    isCurPlayerInCombat_ = now;
  }
}

}  // namespace run
