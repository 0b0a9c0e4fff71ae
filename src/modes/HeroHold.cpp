/*
 * Switches the current hero's health marks, movement, turning and skills from one flag, skipping
 * whichever component is missing. Letting go enables movement, turning and skills outright; it
 * doesn't restore earlier values.
 */
#include "src/modes/HeroHold.h"

#include "engine/GameObject.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"

namespace modes {

void HoldOwnHero(bool held) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  // SetPauseMarks takes both marks, so the current immortality is passed back in unchanged.
  if (auto* health = player::PlayerHealth::GetPlayerHealth(hero)) health->SetPauseMarks(health->isImmortal(), held);
  if (auto* controller = player::PlayerController::GetPlayerController(hero)) {
    controller->set_canMove(!held);
    controller->set_canRotate(!held);
    if (held && controller->playerAnimator()) controller->playerAnimator()->MoveAnim(0.0f, 0.0f);
  }
  if (auto* skills = hero->GetComponent<skills::SkillController>()) skills->SetCanUseSkills(!held);
}

}  // namespace modes
