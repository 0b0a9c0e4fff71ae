/*
 * Swaps a recorder into the current client's AudioManager, so a client context must be in place
 * before construction; Count then tells how often a sound of a given name has started.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioItem.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"

namespace menu_tests {

// The current client's audio recorded, with the menu's sounds in its catalogue.
struct MenuSounds {
  MenuSounds() {
    auto recorder = std::make_unique<engine::NullAudioBackend>();
    // Taken before the move below, which hands ownership to the AudioManager; this pointer only
    // observes.
    backend = recorder.get();
    engine::AudioManager& audio = engine::AudioManager::Get();
    audio.SetBackend(std::move(recorder));
    for (const char* name : {"shopTab", "BotMenuClick", "HeroSelecting", "ButtonClick", "startGame"}) audio.AddItem({name});
  }
  int Count(const std::string& name) const {
    const auto started = backend->started();
    return static_cast<int>(std::count(started.begin(), started.end(), name));
  }

  engine::NullAudioBackend* backend = nullptr;
};

}  // namespace menu_tests
