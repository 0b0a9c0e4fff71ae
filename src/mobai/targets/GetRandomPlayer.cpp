/*
 * Makes the draw once at the start; updates only report whether the target variable holds an
 * object, without drawing again.
 */
#include "src/mobai/targets/GetRandomPlayer.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetRandomPlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("isBoss", isBoss_);
}

void GetRandomPlayer::OnStart() {
  target_.SetValue(nullptr);
  // With isBoss the target stays cleared, so the update fails unless something else fills the
  // variable.
  if (isBoss_) return;
  run::GameManager::Get().FillAllPlayers(heroes_);
  std::erase_if(heroes_, [](engine::GameObject* hero) {
    const player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero);
    // A hero without a health component is dropped like a dead one.
    return !health || health->isDead();
  });
  if (!heroes_.empty()) target_.SetValue(heroes_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(heroes_.size())))]);
}

TaskStatus GetRandomPlayer::OnUpdate() {
  return target_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
