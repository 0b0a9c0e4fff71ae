/*
 * Shows two hints during the player's first time-mode run, gated by a stored flag. Start
 * subscribes only while the flag is 0, so in later runs the tips stay as SetTips left them,
 * hidden. The end of the girl's interaction starts the movement hint and the first elite starts
 * the arrow hint. Each runs in its own coroutine that checks once a second, and a bool per hint
 * keeps it from starting twice.
 */
#include "src/modes/timemode/TimeModeTutorial.h"

#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/run/GameManager.h"
#include "src/run/PlayersCombatState.h"

namespace modes {

namespace {

engine::GameObject* Hero() { return run::GameManager::Get().GetCurrentPlayer(); }

// A tip that was never set or has been destroyed is skipped.
void Show(const engine::Ref<engine::GameObject>& tip, bool shown) {
  if (engine::GameObject* go = tip.get()) go->SetActive(shown);
}

}  // namespace

void TimeModeTutorial::SetTips(engine::GameObject* startTip, engine::GameObject* arrowTip) {
  startTip_ = startTip;
  arrowTip_ = arrowTip;
  Show(startTip_, false);
  Show(arrowTip_, false);
}

void TimeModeTutorial::Start() {
  if (backend::NetworkPrefs::GetInt(kStateKey, 0) != 0) return;
  subs_.Add<dungeon::OnGirlInteractFinishEvent>(this, &TimeModeTutorial::OnGirlInteractFinish);
  subs_.Add<OnTimeModeEliteSpawnEvent>(this, &TimeModeTutorial::OnEliteSpawn);
  // Written at once: a first run left early has had its hints too.
  backend::NetworkPrefs::SetInt(kStateKey, 1);
}

void TimeModeTutorial::OnDestroy() { subs_.Clear(); }

void TimeModeTutorial::OnGirlInteractFinish() {
  if (isMoveHintStarted_) return;
  isMoveHintStarted_ = true;
  StartCoroutine(MovementHint());
}

engine::Routine TimeModeTutorial::MovementHint() {
  engine::GameObject* hero = Hero();
  if (!hero) co_return;
  // The hero may be destroyed during the waits, so it is held by a reference that can be tested
  // after each of them.
  const engine::Ref<engine::GameObject> watched(hero);
  const engine::Vector3 from = hero->transform().position();
  for (int second = 0; second < kMoveWaitSeconds; ++second) {
    co_await engine::WaitForSeconds{1.0f};
    if (!watched) co_return;
    // This is the straight distance from the starting point, not the path walked: 10 units out and
    // back within one second still count as standing still. Reaching 8 units at any of the five
    // checks ends the hint unseen.
    if (glm::distance(from, watched->transform().position()) >= kMoveDistance) co_return;
  }
  // The tip then stays until the local player is in combat, however far the hero walks.
  Show(startTip_, true);
  while (!run::PlayersCombatState::IsLocalPlayerInCombat()) co_await engine::WaitForSeconds{1.0f};
  Show(startTip_, false);
}

void TimeModeTutorial::OnEliteSpawn(engine::GameObject* const& elite) {
  if (isArrowTipShown_ || !elite) return;
  // Set on the first elite that stands, so later ones get no arrow tip.
  isArrowTipShown_ = true;
  Show(arrowTip_, true);
  StartCoroutine(TrackElite(engine::Ref<engine::GameObject>(elite)));
}

// An elite gone before the hero reached it takes its hint with it.
engine::Routine TimeModeTutorial::TrackElite(engine::Ref<engine::GameObject> elite) {
  while (true) {
    engine::GameObject* hero = Hero();
    // Tested before the elite's transform is read, as it may have been destroyed during the wait.
    // A missing hero does not end the hint; the loop looks for one again a second later.
    if (!elite) break;
    if (hero && glm::distance(elite->transform().position(), hero->transform().position()) <= kEliteNearDistance) break;
    co_await engine::WaitForSeconds{1.0f};
  }
  Show(arrowTip_, false);
}

}  // namespace modes
