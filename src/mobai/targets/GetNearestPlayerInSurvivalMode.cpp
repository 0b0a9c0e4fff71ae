#include "src/mobai/targets/GetNearestPlayerInSurvivalMode.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/bots/Bot.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNearestPlayerInSurvivalMode::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus GetNearestPlayerInSurvivalMode::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  engine::GameObject* nearest = nullptr;
  float best = 0;
  run::GameManager::Get().FillAllPlayers(heroes_);
  for (engine::GameObject* hero : heroes_) {
    if (hero->GetComponent<bots::Bot>()) continue;
    const float d = glm::distance2(hero->transform().position(), mob);
    if (!nearest || d < best) {
      nearest = hero;
      best = d;
    }
  }
  target_.SetValue(nearest);
  return TaskStatus::Success;
}

}  // namespace mobai
