#include "src/settings/audio/SoundFxController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"

namespace settings {

void SoundFxController::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &SoundFxController::OnDespawned);
}

void SoundFxController::Set(bool isPlayOnStart, std::string startSoundName, std::string destroySoundName) {
  isPlayOnStart_ = isPlayOnStart;
  startSoundName_ = std::move(startSoundName);
  destroySoundName_ = std::move(destroySoundName);
}

void SoundFxController::Start() {
  if (!isPlayOnStart_) return;
  startSoundPlayed_ = false;
  PlayStartSound();
}

void SoundFxController::OnEnable() {
  if (isPlayOnStart_) return;
  startSoundPlayed_ = false;
  startPending_ = true;
}

// A frame after the enabling: a copy a pool makes and puts away at once stays silent, and a
// networked object, whose life starts with its network creation, has its view by then.
void SoundFxController::Update() {
  if (!startPending_) return;
  startPending_ = false;
  if (!GetComponent<realtime::NetworkView>()) PlayStartSound();
}

// The flag is cleared when a life ends, so a creation right after an enabling plays once.
void SoundFxController::OnPhotonInstantiate(const realtime::MessageInfo&) { PlayStartSound(); }

void SoundFxController::PlayStartSound() {
  if (startSoundName_.empty() || startSoundPlayed_) return;
  startSoundPlayed_ = true;
  engine::AudioManager::Get().Play(startSoundName_, &transform());
}

void SoundFxController::PlayDestroySound() {
  if (!destroySoundName_.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(destroySoundName_, transform().position());
  }
  startSoundPlayed_ = false;
}

void SoundFxController::OnDespawned() { PlayDestroySound(); }
void SoundFxController::OnDestroy() { PlayDestroySound(); }

}  // namespace settings
