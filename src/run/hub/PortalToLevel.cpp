/*
 * Ties a hub portal to the level it starts. Setup must come first, as Awake derives the network
 * view's id from the level number; Start then readies the end point, plays the portal sounds and
 * arms the trigger. When the trigger runs, the label is switched off and the game manager is told
 * to start the level. Players appearing or leaving only refresh the end point's counter.
 */
#include "src/run/hub/PortalToLevel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"

namespace run {

void PortalToLevel::Setup(const Links& links) {
  levelNum_ = links.levelNum;
  levelName_ = links.levelName;
  isAdvanced_ = links.isAdvanced;
  startNextLvlTrigger_ = links.startNextLvlTrigger;
  levelEndPointInteract_ = links.levelEndPointInteract;
  portalNameAndDifficult_ = links.portalNameAndDifficult;
}

void PortalToLevel::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // Portal number 3 gets view 943, so two portals in the scene must not have the same number.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kFirstSceneViewId + levelNum_);
  view->set_synchronizePosition(false);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &PortalToLevel::OnPlayerCreate);
  subs_.Add<core::NetworkPlayerDestroyedEvent>(this, &PortalToLevel::OnPlayerDestroyed);
}

void PortalToLevel::Start() { StartPortal(); }

void PortalToLevel::StartPortal() {
  if (levelEndPointInteract_) levelEndPointInteract_->Init();
  if (engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play("portalOpeningSound", &transform());
    engine::AudioManager::Get().Play("portalWorkingSound", &transform());
  }
  // Without a trigger the portal still has its counter and sounds but starts no level.
  if (!startNextLvlTrigger_) {
    engine::Log::Error("LevelEndPointController. startNextLvlTrigger == null");
    return;
  }
  // StartPortal is public and may be called again; unsubscribing first keeps that from adding a
  // second handler.
  startNextLvlTrigger_->Unsubscribe(this, &PortalToLevel::OnStartLevelTrigger);
  startNextLvlTrigger_->Subscribe(this, &PortalToLevel::OnStartLevelTrigger);
  startNextLvlTrigger_->set_alreadyWasRun(false);
}

void PortalToLevel::OnStartLevelTrigger(std::int32_t) {
  // The label is optional; the level starts with or without one.
  if (portalNameAndDifficult_) portalNameAndDifficult_->SetActive(false);
  GameManager::Get().StartLevel(levelName_, isAdvanced_);
}

void PortalToLevel::OnPlayerCreate(core::NetworkPlayerCreateEventArgs* const&) {
  if (levelEndPointInteract_) levelEndPointInteract_->UpdateCounterUI();
}

void PortalToLevel::OnPlayerDestroyed(core::NetworkPlayerDestroyedEventArgs* const&) {
  if (levelEndPointInteract_) levelEndPointInteract_->UpdateCounterUI();
}

void PortalToLevel::OnDestroy() {
  if (startNextLvlTrigger_) startNextLvlTrigger_->Unsubscribe(this, &PortalToLevel::OnStartLevelTrigger);
}

}  // namespace run
