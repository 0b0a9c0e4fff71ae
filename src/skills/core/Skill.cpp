/*
 * Stores the hero before calling OnAwake, because overrides read playerGo() there.
 */
#include "src/skills/core/Skill.h"

namespace skills {

void Skill::Init(engine::GameObject& player) {
  playerGo_ = &player;
  OnAwake();
}

}  // namespace skills
