/*
 * Speaks a boss's lines on the clients. On the master, the health component's signals lead to
 * OnHpChange and OnDie, which pass a sound name through Send to StartSound across the room; the
 * appear line instead starts locally from an event. The health handlers are hooked on the master,
 * at network creation or on a change of master, and a non-null mobHealth_ marks them as hooked.
 * The said-flags are kept on the other clients as well, so the role can move without repeating a
 * health line.
 */
#include "src/mobskills/voice/BossVoice.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/camera/Camera.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/voice/HeroVoice.h"

namespace mobskills {

void BossVoice::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartSound", &BossVoice::StartSound, engine::Sender::Master());
  t.Method("OnDespawned", &BossVoice::OnDespawned);
}

void BossVoice::Awake() {
  subs_.Add<core::BossAppearEvent>(this, &BossVoice::OnBossEndAppear);
  subs_.Add<net::MasterChangedEvent>(this, &BossVoice::OnMasterChanged);
}

void BossVoice::OnDestroy() {
  subs_.Clear();
  RemoveHealthHandlers();
}

void BossVoice::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A reused boss starts with its lines unsaid and without the handlers of its previous life.
  isMiddleHpPhraseSaid_ = false;
  isLowHpPhraseSaid_ = false;
  RemoveHealthHandlers();
  // The own hero's boss-end phrase waits for the boss's death line.
  if (player::HeroVoice* voice = player::HeroVoice::OfLocalPlayer(); voice && engine::AudioManager::Exists()) {
    voice->SetBossPhraseDelay(engine::AudioManager::Get().ItemLength(lines_.deathVoice));
  }
  if (realtime::RealtimeClient::Get().isMasterClient()) HookHealth();
}

void BossVoice::OnMasterChanged(const realtime::RoomPlayer&) {
  // The new master takes over the living boss's lines; the said-flags came with every line heard.
  if (!realtime::RealtimeClient::Get().isMasterClient()) {
    RemoveHealthHandlers();
    return;
  }
  const player::MobHealth* health = GetComponent<player::MobHealth>();
  // A null mobHealth_ keeps the handlers from being subscribed twice; a dead boss or one inactive
  // in the scene gets none.
  if (!mobHealth_ && health && !health->isDead() && gameObject().activeInHierarchy()) HookHealth();
}

void BossVoice::HookHealth() {
  player::MobHealth* health = GetComponent<player::MobHealth>();
  if (!health) return;
  mobHealth_ = health;
  hpHandler_ = health->onSetHealth.Subscribe([this](int value) { OnHpChange(value); });
  dieHandler_ = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3 force) { OnDie(dead, force); });
}

void BossVoice::RemoveHealthHandlers() {
  if (player::MobHealth* health = mobHealth_.get()) {
    health->onSetHealth.Unsubscribe(hpHandler_);
    health->onDie.Unsubscribe(dieHandler_);
  }
  mobHealth_ = nullptr;
  hpHandler_ = dieHandler_ = 0;
}

void BossVoice::OnDespawned() { RemoveHealthHandlers(); }

void BossVoice::Send(const std::string& line) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&BossVoice::StartSound>(realtime::RpcTarget::All, line);
}

// The reported value is ignored and the fraction is read from the health. With thresholds 0.5 and
// 0.1, a fall from 0.6 to 0.45 says the middle line and a further one to 0.08 the low line.
void BossVoice::OnHpChange(int) {
  const player::MobHealth* health = mobHealth_.get();
  if (!health) return;
  const float p = health->GetCurrentHealthPercent();
  if (p <= lines_.lowHpPercent) {
    // A fall straight below the low threshold leaves the middle line unsaid.
    if (!isLowHpPhraseSaid_) {
      // Set before sending, so another health change cannot send the line again while the remote
      // call is under way.
      isLowHpPhraseSaid_ = true;
      Send(lines_.lowHpVoice);
    }
  } else if (p <= lines_.middleHpPercent && !isMiddleHpPhraseSaid_) {
    isMiddleHpPhraseSaid_ = true;
    Send(lines_.middleHpVoice);
  }
}

void BossVoice::OnDie(player::Health*, engine::Vector3) { Send(lines_.deathVoice); }

void BossVoice::StartSound(const std::string& soundName) {
  // Every client notes the health lines it heard, so a later master says none of them again.
  if (!soundName.empty() && soundName == lines_.middleHpVoice) isMiddleHpPhraseSaid_ = true;
  if (!soundName.empty() && soundName == lines_.lowHpVoice) isLowHpPhraseSaid_ = true;
  if (soundName.empty() && !PlaysEmptyName()) return;
  // Stopped before PlayAtCamera overwrites curVoice_, the handle to the old sound.
  if (engine::PlayingSound* playing = curVoice_.get()) playing->Stop();
  PlayAtCamera(soundName);
}

void BossVoice::OnBossEndAppear(engine::GameObject* const& boss) {
  // The event may concern another boss, so this component answers just for its own object.
  if (boss != &gameObject() || lines_.appearVoice.empty()) return;
  PlayAtCamera(lines_.appearVoice);
}

void BossVoice::PlayAtCamera(const std::string& soundName) {
  if (!engine::AudioManager::Exists()) return;
  // Heard by the whole party alike, whoever stands near the boss.
  engine::Camera* camera = engine::Camera::main();
  curVoice_ = engine::AudioManager::Get().Play(soundName, camera ? &camera->transform() : nullptr);
}

}  // namespace mobskills
