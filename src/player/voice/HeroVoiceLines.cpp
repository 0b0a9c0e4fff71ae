/*
 * Finds a hero's lines by name and returns a pointer into the loaded voice data, which LoadLines
 * copies from.
 */
#include "src/player/voice/HeroVoiceLines.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace player {

const HeroVoiceLines* HeroVoices::Find(std::string_view heroName) {
  const HeroVoices* all = nullptr;
  try {
    all = &engine::DataAssets::Load<HeroVoices>("heroes/HeroVoices.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("[hero voice] voices not read, heroes stay silent: ") + error.what());
    return nullptr;
  }
  for (const HeroVoiceLines& lines : all->voices) {
    // If two entries share a name, the first in the list is used.
    if (lines.heroName == heroName) return &lines;
  }
  engine::Log::Error("[hero voice] no voice for hero " + std::string(heroName));
  return nullptr;
}

}  // namespace player
