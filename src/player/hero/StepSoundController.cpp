/*
 * Plays a footstep at the model's position, passing the current player's hero as the one it is
 * heard by. Nothing sounds while there is no GameManager, no current player or no AudioManager.
 */
#include "src/player/hero/StepSoundController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "src/run/GameManager.h"

namespace player {

// Both footfalls are bound under their own names, but step2 just calls step, so they sound the
// same.
void StepSoundController::BindMethods(engine::MethodTable& t) {
  t.Method("step", &StepSoundController::step);
  t.Method("step2", &StepSoundController::step2);
}

void StepSoundController::step() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  if (!hero || !engine::AudioManager::Exists()) return;
  engine::AudioManager::Get().PlayAtFor("step", transform().position(), &hero->transform());
}

}  // namespace player
