/*
 * Answers static questions about the expedition from two sources: progress numbers in NetworkPrefs
 * and authored data in ExpeditionsData. The chunk and elite lookups both go through
 * GetCurrentDungeonData, so they follow the same stage and come back empty when it finds none. The
 * instance part only stores the health numbers and coefficients set on it, which the static
 * lookups never read.
 */
#include "src/modes/ExpeditionController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/data/stored/MobConfig.h"
#include "src/core/data/stored/MobsConfigsList.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/modes/ExpeditionsData.h"

namespace modes {

// A missing key reads as 0, so the mode stays locked until exactly 1 is stored.
bool ExpeditionController::isUnlock() { return backend::NetworkPrefs::GetInt("IsExpeditionUnlock", 0) == 1; }

int ExpeditionController::GetExpeditionNumber() { return backend::NetworkPrefs::GetInt("ExpeditionNumber", 0); }

int ExpeditionController::GetDungeonNumber() { return backend::NetworkPrefs::GetInt("ExpeditionDungeonNumber", 0); }

const std::string& ExpeditionController::GetModeIcon() { return core::GameModeLooks::Get().expedition.icon; }

std::string ExpeditionController::GetModeName() {
  return engine::Localization::Translate(core::GameModeLooks::Get().expedition.name);
}

const dungeon::DungeonGeneratorData* ExpeditionController::GetCurrentDungeonData() {
  const ExpeditionsData* data = ExpeditionsData::Get();
  const int number = GetExpeditionNumber();
  // The sign is tested before the number is cast to an index; a negative one would turn into a
  // huge unsigned value.
  if (!data || number < 0 || number >= static_cast<int>(data->expeditions.size())) {
    engine::Log::Error("Expedition: no expedition " + std::to_string(number) + " is authored");
    return nullptr;
  }
  const std::vector<dungeon::DungeonGeneratorData>& stages = data->expeditions[static_cast<std::size_t>(number)].dungeons;
  // Must come before the clamp below, whose upper bound would be -1 without stages, and std::clamp
  // is undefined when the upper bound is under the lower.
  if (stages.empty()) {
    engine::Log::Error("Expedition: expedition " + std::to_string(number) + " has no stages");
    return nullptr;
  }
  // With 3 stages the range is 0 to 2: a stored 5 gives the last stage, 2, and a stored -1 gives
  // 0.
  const int stage = std::clamp(GetDungeonNumber(), 0, static_cast<int>(stages.size()) - 1);
  return &stages[static_cast<std::size_t>(stage)];
}

const dungeon::DungeonChunks* ExpeditionController::GetDungeonChunks() {
  const dungeon::DungeonGeneratorData* data = GetCurrentDungeonData();
  const dungeon::ChunksData* set = data ? dungeon::ChunksData::Load(data->dungeonType) : nullptr;
  // Points into the loaded set rather than copying it, so the result is valid only as long as that
  // set is.
  return set ? &set->chunks : nullptr;
}

std::optional<core::MobSpawnConfig> ExpeditionController::GetEliteConfig(const std::string& eliteTemplate) {
  const dungeon::DungeonGeneratorData* data = GetCurrentDungeonData();
  if (!data || !data->eliteMobs || !data->eliteMobs->elites) return std::nullopt;
  for (const core::MobConfig& entry : data->eliteMobs->elites->configs) {
    if (entry.mob != eliteTemplate) continue;
    // An entry that converts to nothing doesn't end the search; a later entry for the same
    // template can still supply the stats.
    if (std::optional<core::MobSpawnConfig> config = entry.config.ConvertToMobSpawnConfig()) return config;
  }
  return std::nullopt;
}

bool ExpeditionController::CanUseEliteOnBoss(const std::string& mobTemplate) {
  const ExpeditionsData* data = ExpeditionsData::Get();
  // Without data there is no ignore list, so every template is allowed.
  return !data || std::find(data->bossIgnoreElites.begin(), data->bossIgnoreElites.end(), mobTemplate) ==
                      data->bossIgnoreElites.end();
}

void ExpeditionController::Awake() { engine::Singleton<ExpeditionController>::KeepFirst(*this); }

void ExpeditionController::SetMobHealthNumbers(int mobHealth, int mobAddHealth, int mobAddDamage, int bossHealth) {
  mobHealth_ = mobHealth;
  mobAddHealth_ = mobAddHealth;
  mobAddDamage_ = mobAddDamage;
  bossHealth_ = bossHealth;
}

void ExpeditionController::SetHealthCoefs(float mobsHealthCoef, float bossHpDifficultCoef) {
  mobsHealthCoef_ = mobsHealthCoef;
  bossHpDifficultCoef_ = bossHpDifficultCoef;
}

}  // namespace modes
