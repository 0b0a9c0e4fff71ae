/*
 * Keeps one audio controller in a shared slot, mutes or unmutes the sound from the stored setting
 * when that one wakes, and lets a caller destroy it to make room for the next.
 */
#include "src/settings/DontDestroyAudioController.h"

#include <optional>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"

namespace settings {

void DontDestroyAudioController::DestroyLastManager() {
  // A reference to the slot itself, so the assignment below empties the slot and not a local copy.
  engine::Ref<DontDestroyAudioController>& last = engine::Singleton<DontDestroyAudioController>::Remembered();
  if (last) engine::Destroy(last->gameObject());
  last = nullptr;
}

void DontDestroyAudioController::Awake() {
  // While another controller holds the slot, this one leaves the sound untouched.
  // DestroyLastManager has to run first for a newer one to take over.
  if (!engine::Singleton<DontDestroyAudioController>::KeepFirst(*this)) return;
  // Anything but "false", a missing key too, leaves the sound on.
  const std::optional<std::string> stored = engine::DeviceSettings::FindString(kSoundsOnKey);
  const bool on = !(stored && *stored == "false");
  // Written back so that the key afterwards exists and holds exactly "true" or "false".
  engine::DeviceSettings::SetString(kSoundsOnKey, on ? "true" : "false");
  engine::AudioManager& audio = engine::AudioManager::Get();
  if (on) {
    audio.Unmute();
  } else {
    audio.Mute();
  }
}

}  // namespace settings
