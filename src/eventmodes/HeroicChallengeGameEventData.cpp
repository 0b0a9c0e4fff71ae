/*
 * Keeps the last map name in the device settings under one key, shared by reading and writing, and
 * translates map names for display.
 */
#include "src/eventmodes/HeroicChallengeGameEventData.h"

#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"

namespace eventmodes {
namespace {
constexpr const char* kLastMapNameKey = "GameEventLastMapName";
}  // namespace

std::string HeroicChallengeGameEventData::GetLastMapName() { return engine::DeviceSettings::GetString(kLastMapNameKey); }

void HeroicChallengeGameEventData::SetLastMapName(const std::string& mapName) {
  engine::DeviceSettings::SetString(kLastMapNameKey, mapName);
}

// The map name itself serves as the localization key.
std::string HeroicChallengeGameEventData::GetMapName(const std::string& mapName) {
  return engine::Localization::Translate(mapName);
}

}  // namespace eventmodes
