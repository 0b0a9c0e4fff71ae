#pragma once
#include <string>

#include "engine/audio/AudioManager.h"

namespace shop {

// An interface sound by name; nothing without an audio manager.
inline void PlaySound(const std::string& name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

}  // namespace shop
