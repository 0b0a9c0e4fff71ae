/*
 * Loads the sound list and passes its items one by one to the audio manager.
 */
#include "src/settings/UiSounds.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"

namespace settings {

void UiSounds::AddToCatalogue() {
  // A pointer, so that the list outlives the try block: only reading errors are caught, not those
  // from adding items.
  const UiSounds* sounds = nullptr;
  try {
    sounds = &engine::DataAssets::Load<UiSounds>("audio/UiSounds.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Sound catalogue not read, no sound plays: ") + error.what());
    return;
  }
  engine::AudioManager& audio = engine::AudioManager::Get();
  for (const engine::AudioItem& item : sounds->items) audio.AddItem(item);
}

}  // namespace settings
