/*
 * On instantiation, the master subscribes to the boss's health and death events and turns them
 * into voice lines. Attack lines come from outside through StartFireFloorVoice and
 * StartLazerCastVoice, and all of them go through Send, which calls StartSound on the clients of
 * the room. The two said flags belong to the deciding side and keep a threshold line from
 * repeating. curVoice_ and isHighPriorityPharse_ belong to the playing side and decide whether a
 * new line may replace the current one.
 */
#include "src/settings/audio/VelizarVoice.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/camera/Camera.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"
#include "src/player/voice/HeroVoice.h"

namespace settings {

void VelizarVoice::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartSound", &VelizarVoice::StartSound, engine::Sender::Master());
  t.Method("OnDespawned", &VelizarVoice::OnDespawned);
}

void VelizarVoice::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isMiddleHpPhraseSaid_ = false;
  isLowHpPhraseSaid_ = false;
  // Handlers left from an earlier instantiation go first; otherwise two subscriptions would send
  // each line twice.
  RemoveHealthHandlers();
  // The own hero's boss-end phrase waits for the boss's death line.
  if (player::HeroVoice* voice = player::HeroVoice::OfLocalPlayer(); voice && engine::AudioManager::Exists()) {
    voice->SetBossPhraseDelay(engine::AudioManager::Get().ItemLength(lines_.deathVoice));
  }
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  player::MobHealth* health = GetComponent<player::MobHealth>();
  if (!health) return;
  mobHealth_ = health;
  hpHandler_ = health->onSetHealth.Subscribe([this](int value) { OnHpChange(value); });
  dieHandler_ = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3 force) { OnDie(dead, force); });
}

void VelizarVoice::RemoveHealthHandlers() {
  if (player::MobHealth* health = mobHealth_.get()) {
    health->onSetHealth.Unsubscribe(hpHandler_);
    health->onDie.Unsubscribe(dieHandler_);
  }
  // With the reference and the ids cleared, a second call finds nothing to unsubscribe, as when
  // OnDestroy follows OnDespawned.
  mobHealth_ = nullptr;
  hpHandler_ = dieHandler_ = 0;
}

void VelizarVoice::OnDespawned() { RemoveHealthHandlers(); }
void VelizarVoice::OnDestroy() { RemoveHealthHandlers(); }

void VelizarVoice::Send(const std::string& line, bool isHighPrioritySound) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&VelizarVoice::StartSound>(realtime::RpcTarget::All, line, isHighPrioritySound);
  }
}

void VelizarVoice::StartFireFloorVoice() { Send(lines_.fireFloorVoice, false); }
void VelizarVoice::StartLazerCastVoice() { Send(lines_.lazerCastVoice, false); }

void VelizarVoice::OnHpChange(int) {
  const player::MobHealth* health = mobHealth_.get();
  if (!health) return;
  const float p = health->GetCurrentHealthPercent();
  // With the default thresholds, 0.4 says the middle line, while a drop from 0.6 to 0.05 goes
  // straight to the low one.
  if (p <= lines_.lowHpPercent) {
    // A fall straight below the low threshold leaves the middle line unsaid.
    if (!isLowHpPhraseSaid_) {
      isLowHpPhraseSaid_ = true;
      Send(lines_.lowHpVoice, true);
    }
  } else if (p <= lines_.middleHpPercent && !isMiddleHpPhraseSaid_) {
    isMiddleHpPhraseSaid_ = true;
    Send(lines_.middleHpVoice, true);
  }
}

void VelizarVoice::OnDie(player::Health*, engine::Vector3) { Send(lines_.deathVoice, true); }

void VelizarVoice::StartSound(const std::string& soundName, bool isHighPrioritySound) {
  if (soundName.empty()) return;
  engine::PlayingSound* playing = curVoice_.get();
  // An attack line that meets a health or death line is dropped, not queued. Between two lines of
  // high priority the newer wins, so the death line cuts off the low health line.
  if (playing && isHighPriorityPharse_ && !isHighPrioritySound) return;
  if (playing) playing->Stop();
  // Heard by the whole party alike, whoever stands near the boss.
  engine::Camera* camera = engine::Camera::main();
  curVoice_ = engine::AudioManager::Get().Play(soundName, camera ? &camera->transform() : nullptr);
  isHighPriorityPharse_ = isHighPrioritySound;
}

}  // namespace settings
