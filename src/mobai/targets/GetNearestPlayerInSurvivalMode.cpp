/*
 * Refills the list of heroes at each update and has Nearest choose by distance. Having no Bot
 * component is the only condition, so the filter itself does not turn away a dead or invisible
 * hero.
 */
#include "src/mobai/targets/GetNearestPlayerInSurvivalMode.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/Nearest.h"
#include "src/bots/Bot.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNearestPlayerInSurvivalMode::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus GetNearestPlayerInSurvivalMode::OnUpdate() {
  run::GameManager::Get().FillAllPlayers(heroes_);
  target_.SetValue(Nearest(heroes_, transform().position(),
                           [](engine::GameObject& hero) { return !hero.GetComponent<bots::Bot>(); }));
  return TaskStatus::Success;
}

}  // namespace mobai
