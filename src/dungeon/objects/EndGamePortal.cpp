/*
 * Ties a trigger, an interaction point and a collider into one exit. Setup has to come before
 * Init, which subscribes EndGame to the trigger; Activate and Deactivate then switch the collider
 * and the interaction point together. When the trigger fires, EndGame calls Win on the master
 * client alone.
 */
#include "src/dungeon/objects/EndGamePortal.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/physics/Collider.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"

namespace dungeon {

void EndGamePortal::Setup(Trigger* endGameTrigger, run::LevelEndPointInteract* endInteract, engine::Collider* volume) {
  endGameTrigger_ = endGameTrigger;
  endInteract_ = endInteract;
  volume_ = volume;
}

bool EndGamePortal::isActive() const { return endInteract_ && endInteract_->isActive(); }

void EndGamePortal::Init() {
  if (endInteract_) endInteract_->Init();
  if (engine::AudioManager::Exists()) {
    // The opening sound is not kept, but the working sound is, because OnDestroy has to end it.
    engine::AudioManager::Get().Play("portalOpeningSound", &transform());
    portalWorkingSound_ = engine::AudioManager::Get().Play("portalWorkingSound", &transform());
  }
  if (endGameTrigger_) endGameTrigger_->Subscribe(this, &EndGamePortal::EndGame);
}

void EndGamePortal::Activate() {
  if (volume_) volume_->set_enabled(true);
  if (endInteract_) endInteract_->Activate(0);
}

void EndGamePortal::Deactivate() {
  if (volume_) volume_->set_enabled(false);
  if (endInteract_) endInteract_->Deactivate();
}

void EndGamePortal::EndGame(std::int32_t) {
  if (realtime::RealtimeClient::Get().isMasterClient()) run::GameManager::Get().Win();
}

void EndGamePortal::OnDestroy() {
  // The reference is empty if Init found no audio manager or the sound is already gone, so it is
  // tested first.
  if (portalWorkingSound_) engine::Destroy(portalWorkingSound_->gameObject());
  if (endGameTrigger_) endGameTrigger_->Unsubscribe(this, &EndGamePortal::EndGame);
}

}  // namespace dungeon
