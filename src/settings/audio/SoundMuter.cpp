#include "src/settings/audio/SoundMuter.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"

namespace settings {

void SoundMuter::Start() { curVolume_ = engine::AudioManager::Get().globalVolume(); }

void SoundMuter::OnApplicationPause(bool paused) {
  engine::AudioManager& audio = engine::AudioManager::Get();
  if (paused) {
    if (!realtime::RealtimeClient::Get().inRoom()) return;
    if (!isSetted_) {
      curVolume_ = audio.globalVolume();
      isSetted_ = true;
    }
    if (fadeBack_) StopCoroutine(fadeBack_);
    fadeBack_ = {};
    audio.set_globalVolume(0);
    return;
  }
  // Outside a room too: the pause may have come during a room game the player has left since,
  // and the volume it silenced would otherwise stay at 0.
  if (isSetted_ && audio.globalVolume() < curVolume_) {
    if (fadeBack_) StopCoroutine(fadeBack_);
    fadeBack_ = StartCoroutine(IncreaseVolume());
  }
}

engine::Routine SoundMuter::IncreaseVolume() {
  engine::AudioManager& audio = engine::AudioManager::Get();
  co_await engine::WaitForSecondsRealtime{kReturnDelay};
  float volume = 0;
  while (audio.globalVolume() < curVolume_) {
    volume = std::min(volume + engine::Time::unscaledDeltaTime() * speed_, curVolume_);
    audio.set_globalVolume(volume);
    if (volume >= curVolume_) break;
    co_await engine::NextFrame{};
  }
  audio.set_globalVolume(curVolume_);
  fadeBack_ = {};
}

}  // namespace settings
