/*
 * Plays the strike in a coroutine that raises isDone_ for OnUpdate to report, calling the OnStrike
 * hook between its two waits.
 */
#include "src/mobai/phase/ChestPhase.h"

#include "engine/GameObject.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void ChestPhase::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

// The flag is cleared on every start, so the phase can be played again.
void ChestPhase::OnStart() {
  isDone_ = false;
  StartCoroutine(Strike());
}

TaskStatus ChestPhase::OnUpdate() { return isDone_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine ChestPhase::Strike() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->AttackAnimNet(1);
  }
  co_await engine::WaitForSeconds{kStrikeDelay};
  OnStrike();
  co_await engine::WaitForSeconds{kRecovery};
  isDone_ = true;
}

}  // namespace mobai
