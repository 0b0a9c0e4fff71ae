/*
 * Updates one hostage's entry and logs the values.
 */
#include "src/dungeon/hostages/HostageState.h"

#include <string>

#include "engine/Log.h"

namespace dungeon {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void HostageState::SetState(std::int32_t newState) {
  // Stored as exactly 1 or 0 because IsHostageReleased compares with 1.
  state = newState != 0 ? 1 : 0;
  engine::Log::Info("[HostagesController] update state to " + std::to_string(state));
}

void HostageState::UpdateGuildLevelStatus(std::int32_t guildLevelNeed, std::int32_t guildLevel) {
  engine::Log::Info(std::string("[HostagesController] update guild level state from ") + BoolText(isGuildLvlOk));
  // With a need of 5, level 5 sets the flag, and a later call with level 3 leaves it set.
  isGuildLvlOk = isGuildLvlOk || guildLevel >= guildLevelNeed;
  engine::Log::Info(std::string("[HostagesController] update guild level state to ") + BoolText(isGuildLvlOk));
}

}  // namespace dungeon
