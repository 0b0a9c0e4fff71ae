/*
 * Takes one sound from its delay through playing and fading to its end, and passes the changes to
 * the audio backend. Init comes first; Update then counts down the delay, calls Begin, and on
 * later frames moves the fade and the clip time on. The started_ and ended_ flags hold back
 * backend calls before the start and after the end.
 */
#include "engine/audio/PlayingSound.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioManager.h"

namespace engine {

void PlayingSound::Init(const AudioItem& item, float volume, float delay, float startTime) {
  item_ = item;
  id_ = AudioManager::Get().NextSoundId();
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  delay_ = std::max(0.0f, delay);
  time_ = std::clamp(startTime, 0.0f, item.clipLength);
  // Set before Begin, which sends the first volume. A fadeInTime of 0.5 gives a rate of 2 per
  // second, so the fade is at 0.5 after 0.25 seconds.
  if (item.fadeInTime > 0) {
    fade_ = 0;
    fadeRate_ = 1 / item.fadeInTime;
  }
  if (delay_ <= 0) Begin();
}

void PlayingSound::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  PushVolume();
}

void PlayingSound::set_pitch(float pitch) {
  pitch_ = pitch;
  if (started_ && !ended_) AudioManager::Get().backend().SetPitch(id_, pitch);
}

void PlayingSound::Stop() { End(); }

void PlayingSound::FadeIn(float seconds) {
  if (ended_) return;
  held_ = false;
  keepAfterFade_ = false;
  if (seconds <= 0) {
    fade_ = 1;
    fadeRate_ = 0;
  } else {
    // The fade goes on from its present level: caught at 0.5, a FadeIn of 2 seconds is full after
    // 1.
    fadeRate_ = 1 / seconds;
  }
  PushVolume();
}

void PlayingSound::FadeOut(float seconds, bool keepAlive) {
  if (ended_ || held_) return;
  keepAfterFade_ = keepAlive;
  if (seconds <= 0) {
    fade_ = 0;
    fadeRate_ = 0;
    if (keepAlive) held_ = true;
    else End();
    // Sends the silence of a held sound; after End it does nothing.
    PushVolume();
    return;
  }
  fadeRate_ = -1 / seconds;
}

void PlayingSound::Update() {
  if (ended_) return;
  AudioManager& audio = AudioManager::Get();
  if (audio.listenerPaused()) return;
  const float dt = Time::unscaledDeltaTime();
  if (!started_) {
    delay_ -= dt;
    if (delay_ > 0) return;
    Begin();
    return;
  }
  if (fadeRate_ != 0) {
    fade_ = std::clamp(fade_ + fadeRate_ * dt, 0.0f, 1.0f);
    if (fade_ >= 1 && fadeRate_ > 0) fadeRate_ = 0;
    if (fade_ <= 0 && fadeRate_ < 0) {
      fadeRate_ = 0;
      if (!keepAfterFade_) {
        End();
        return;
      }
      held_ = true;
    }
  }
  if (!held_) {
    // A negative pitch counts as 0, so the time never runs backwards.
    time_ += dt * std::max(0.0f, pitch_);
    if (time_ >= item_.clipLength) {
      if (!item_.loop) {
        End();
        return;
      }
      // Keeps the overshoot, so a 2 second clip at 2.1 goes on from 0.1. A length of 0 is kept
      // away from fmod, which would give NaN.
      time_ = item_.clipLength > 0 ? std::fmod(time_, item_.clipLength) : 0;
    }
  }
  if (const Vector3 at = transform().position(); at != position_) {
    position_ = at;
    audio.backend().Move(id_, at);
  }
  // Called even without a fade, to pick up changes in the manager's volumes and mutes.
  PushVolume();
}

void PlayingSound::OnDestroy() {
  // For an object destroyed from elsewhere; after End the flag prevents a second Stop.
  if (started_ && !ended_) AudioManager::Get().backend().Stop(id_);
  ended_ = true;
}

void PlayingSound::Begin() {
  started_ = true;
  AudioManager& audio = AudioManager::Get();
  pushedVolume_ = audio.Mix(item_.category, level());
  position_ = transform().position();
  audio.backend().Start(id_, item_.name, position_, pushedVolume_, time_, item_.loop);
}

void PlayingSound::End() {
  if (ended_) return;
  if (started_) AudioManager::Get().backend().Stop(id_);
  ended_ = true;
  Current().world().Destroy(gameObject());
}

void PlayingSound::PushVolume() {
  if (!started_ || ended_) return;
  AudioManager& audio = AudioManager::Get();
  const float mixed = audio.Mix(item_.category, level());
  if (mixed == pushedVolume_) return;
  pushedVolume_ = mixed;
  audio.backend().SetVolume(id_, mixed);
}

}  // namespace engine
