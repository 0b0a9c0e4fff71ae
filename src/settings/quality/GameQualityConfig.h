#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/settings/GameQualitySettings.h"

namespace settings {

// The authored quality presets (data/settings/GameQualityConfig.json). Order matters: the last
// entry whose threshold the device score reaches is chosen, and the first is the fallback.
struct GameQualityConfig {
  std::vector<GameQualitySettings> settings;

  // The game's presets; a file that cannot be used is logged once and one built-in preset stands in.
  static const GameQualityConfig& Get();
  // The presets of a parsed file; a malformed or empty list is logged (naming file and field) and
  // gives the built-in preset.
  static GameQualityConfig Read(const engine::Json& json, const std::string& file);
  // The entry a score chooses: entry 0, replaced by every later entry whose minScore is at most the score.
  const GameQualitySettings& Choose(float score) const;
};

}  // namespace settings
