/*
 * Picks the direction for the dash and leap skills, trying movement before the look point and
 * giving zero without a controller.
 */
#include "src/skills/movement/MoveAim.h"

#include "engine/GameObject.h"
#include "src/player/hero/PlayerController.h"

namespace skills {

engine::Vector3 MoveAim(const engine::GameObject& hero) {
  const auto* controller = player::PlayerController::GetPlayerController(&hero);
  if (!controller) return engine::Vector3(0);
  const engine::Vector3 moving = controller->MoveDiretion();
  // Returned with its own length, not normalised: ChargeSkill's speed scales with it, while
  // JumpSkill divides it out.
  if (glm::length(moving) > 0) return moving;
  const engine::Vector3 towards = controller->LookPoint() - hero.transform().position();
  const float length = glm::length(towards);
  return length <= 1e-5f ? engine::Vector3(0) : towards / length;
}

}  // namespace skills
