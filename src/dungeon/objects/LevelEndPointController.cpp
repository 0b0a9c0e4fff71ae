/*
 * Brings the exit portal to life when it is created on the network: it prepares the end point,
 * starts the sounds and makes the trigger call the game manager's ReturnToCitadel. Setup must have
 * supplied the trigger and the end point before that. OnDestroy takes the subscription off and
 * ends the lasting sound.
 */
#include "src/dungeon/objects/LevelEndPointController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "src/dungeon/Trigger.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"

namespace dungeon {

void LevelEndPointController::Setup(Trigger* startNextLvlTrigger, run::LevelEndPointInteract* levelEndPointInteract) {
  startNextLvlTrigger_ = startNextLvlTrigger;
  levelEndPointInteract_ = levelEndPointInteract;
}

void LevelEndPointController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (levelEndPointInteract_) levelEndPointInteract_->Init();
  PlaySound();
  if (!startNextLvlTrigger_) {
    engine::Log::Error("LevelEndPointController. startNextLvlTrigger == null");
    return;
  }
  run::GameManager& director = run::GameManager::Get();
  // Taken off before it is added, so a repeated creation call leaves one subscription and the
  // return runs once.
  startNextLvlTrigger_->Unsubscribe(&director, &run::GameManager::ReturnToCitadel);
  startNextLvlTrigger_->Subscribe(&director, &run::GameManager::ReturnToCitadel);
  startNextLvlTrigger_->set_alreadyWasRun(false);
}

void LevelEndPointController::OnDestroy() {
  // Looked up as a pointer that may be null, because the manager can be gone before the portal
  // when a scene closes; then there is nothing to unsubscribe from.
  run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (startNextLvlTrigger_ && director) startNextLvlTrigger_->Unsubscribe(director, &run::GameManager::ReturnToCitadel);
  if (portalWorkingSound_) engine::Destroy(portalWorkingSound_->gameObject());
}

void LevelEndPointController::PlaySound() {
  if (!engine::AudioManager::Exists()) return;
  engine::AudioManager::Get().Play("portalOpeningSound", &transform());
  // Only this sound's handle is kept, as OnDestroy has to end it together with the portal.
  portalWorkingSound_ = engine::AudioManager::Get().Play("portalWorkingSound", &transform());
}

}  // namespace dungeon
