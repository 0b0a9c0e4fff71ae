/*
 * Links a trigger to a callback that starts a wave. Setup stores the links and hides the prompt,
 * OnPhotonInstantiate subscribes and shows it, and each interaction then runs the callback. Setup
 * must come first, or there is no trigger to subscribe to.
 */
#include "src/mobs/WaveStarter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "src/dungeon/Trigger.h"

namespace mobs {

void WaveStarter::Setup(const Links& links) {
  waveStartTrigger_ = links.waveStartTrigger;
  interactUI_ = links.interactUI;
  if (interactUI_) interactUI_->SetActive(false);
}

void WaveStarter::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!waveStartTrigger_) {
    engine::Log::Error("WaveStarter. waveStartTrigger == null");
    return;
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("chestSpawn", &transform());
  waveStartTrigger_->Subscribe(this, &WaveStarter::OnInteract);
  subscribed_ = true;
  if (interactUI_) interactUI_->SetActive(true);
}

void WaveStarter::OnDestroy() {
  // Unsubscribes only if OnPhotonInstantiate got as far as subscribing.
  if (subscribed_ && waveStartTrigger_) waveStartTrigger_->Unsubscribe(this, &WaveStarter::OnInteract);
  subscribed_ = false;
}

void WaveStarter::OnInteract(std::int32_t) {
  engine::Log::Info("OnInteract");
  if (waveStart_) waveStart_();
}

}  // namespace mobs
