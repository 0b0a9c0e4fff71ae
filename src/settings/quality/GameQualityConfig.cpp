/*
 * Reads the list of quality presets and picks one by device score. Read and Get both fall back to
 * a single built-in preset, so the configs they return have at least the one entry that Choose
 * needs.
 */
#include "src/settings/quality/GameQualityConfig.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace settings {
namespace {

constexpr const char* kQualityConfigFile = "settings/GameQualityConfig.json";

GameQualityConfig BuiltInQualityConfig() { return GameQualityConfig{{GameQualitySettings{}}}; }

}  // namespace

GameQualityConfig GameQualityConfig::Read(const engine::Json& json, const std::string& file) {
  try {
    const engine::DataReader reader(json, file);
    GameQualityConfig config{reader.List<GameQualitySettings>("settings")};
    if (config.settings.empty()) reader.Fail("settings", "no preset");
    return config;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Quality presets: ") + error.what() + "; the built-in preset is used");
    return BuiltInQualityConfig();
  }
}

// The first call settles the presets for the whole process, the fallback included: a failed load
// is not tried again.
const GameQualityConfig& GameQualityConfig::Get() {
  // Read-only once read; every client of the process shares it.
  static const GameQualityConfig config = [] {
    try {
      // Read handles its own data errors, so the catch below is there for LoadJson.
      return Read(engine::DataAssets::LoadJson(kQualityConfigFile), kQualityConfigFile);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Quality presets: ") + error.what() + "; the built-in preset is used");
      return BuiltInQualityConfig();
    }
  }();
  return config;
}

const GameQualitySettings& GameQualityConfig::Choose(float score) const {
  const GameQualitySettings* chosen = &settings.front();
  for (const GameQualitySettings& preset : settings) {
    // There is no early exit, because the last match wins and not the highest threshold. With
    // minScore 0, 50, 30 a score of 60 matches all three and gives the third entry. A score below
    // every threshold leaves the first.
    if (preset.minScore <= score) chosen = &preset;
  }
  return *chosen;
}

}  // namespace settings
