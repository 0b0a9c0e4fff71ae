/*
 * Adds a pair of identical elites beside a freshly summoned boss in trials and expedition runs;
 * other modes get none. The mode picks the list of templates, one template is drawn from it, and
 * SpawnChunkElites places two copies on opposite sides of the spawn point. What differs between
 * the modes is how the pair gets its features, so each mode passes its own callback. Spawning is
 * left to the master, which also records the mobs for the fight, so the boss alone dying does not
 * end it while an elite lives.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/player/health/Health.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace mobskills {

namespace {

std::vector<int> ChunkEliteFeatures(engine::GameObject& mob) {
  const mobs::MobController* controller = mobs::MobController::GetMobController(&mob);
  // A mob without a controller still gets a draw, made as for an elite.
  return mobs::FeaturesController::GetRandomFeatures(controller ? controller->type() : mobs::MobType::elite);
}

}  // namespace

void BossSpawner::SpawnChunkBossElites(const std::vector<engine::Ref<player::Health>>& heroes) {
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::trials: {
      const modes::TrialsMapData* map = modes::TrialsModeController::GetCurrentMapConfig();
      // With no map config the map counts as not hard, so the pair comes from the ordinary elites.
      const bool hard = map && map->difficult == modes::MapDifficult::hard;
      SpawnElitesTrials(hard ? modes::TrialsModeController::GetMinibosses() : modes::TrialsModeController::GetElites(), heroes);
      break;
    }
    case run::GameModeType::expedition: {
      const dungeon::DungeonGeneratorData* dungeon = modes::ExpeditionController::GetCurrentDungeonData();
      // Each link may be null; then the boss simply fights without a pair.
      if (dungeon && dungeon->eliteMobs && dungeon->eliteMobs->elites) {
        SpawnElitesExpedition(dungeon->eliteMobs->elites->configs, heroes);
      }
      break;
    }
    default:
      break;
  }
}

void BossSpawner::SpawnElitesTrials(const std::vector<std::string>& templates,
                                    const std::vector<engine::Ref<player::Health>>& heroes) {
  // The empty test has to come before the draw, since a list of size 0 has no valid index.
  if (!IsMaster() || templates.empty()) return;
  const std::string& drawn = templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
  // In trials the second elite takes over the whole list of the first, so both show the same set.
  SpawnChunkElites(drawn, heroes, [](engine::GameObject& mob, const std::vector<int>* first) {
    return first ? *first : ChunkEliteFeatures(mob);
  });
}

void BossSpawner::SpawnElitesExpedition(const std::vector<core::MobConfig>& elites,
                                        const std::vector<engine::Ref<player::Health>>& heroes) {
  if (!IsMaster()) return;
  // Pointers into elites spare copying the names; they hold because the caller's vector outlives
  // this call.
  std::vector<const std::string*> candidates;
  for (const core::MobConfig& elite : elites) {
    if (modes::ExpeditionController::CanUseEliteOnBoss(elite.mob)) candidates.push_back(&elite.mob);
  }
  if (candidates.empty()) return;
  const std::string& drawn = *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // One number of the first's list serves both; when the first has none, the second picks its own.
  SpawnChunkElites(drawn, heroes, [](engine::GameObject& mob, const std::vector<int>* first) {
    // For the first elite this is null, so it draws a list such as {4, 7, 9} and keeps one entry,
    // say {7}; the second then receives {7} as it stands.
    if (first && !first->empty()) return *first;
    const std::vector<int> list = ChunkEliteFeatures(mob);
    if (list.empty()) return std::vector<int>{};
    return std::vector<int>{list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]};
  });
}

void BossSpawner::SpawnChunkElites(
    const std::string& templateName, const std::vector<engine::Ref<player::Health>>& heroes,
    const std::function<std::vector<int>(engine::GameObject& mob, const std::vector<int>* first)>& features) {
  engine::Vector3 direction(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f));
  const float length = glm::length(direction);
  // Scales to length 1: (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0, 0.8). A draw too close
  // to zero would divide by almost nothing, so it puts both elites on the spawn point instead.
  direction = length > 0.00001f ? direction / length : engine::Vector3(0);
  const engine::Vector3 at = spawnPoint_ ? spawnPoint_->transform().position() : transform().position();
  std::vector<int> firstFeatures;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* mob = SpawnMob(templateName, at + direction * kChunkEliteDistance, engine::Quaternion(1, 0, 0, 0),
                                       kChunkEliteLevel);
    // Turned before the null test, so the second elite keeps its own side even when the first
    // could not be created.
    direction = -direction;
    if (!mob) continue;
    std::vector<int> numbers = features(*mob, i == 0 ? nullptr : &firstFeatures);
    // The copy must be taken before numbers is moved into the features controller below.
    if (i == 0) firstFeatures = numbers;
    if (auto* controller = mob->GetComponent<mobs::MobController>()) {
      controller->SetOnBoss();
      controller->SetIsInCombat(true);
    }
    if (auto* loot = mob->GetComponent<mobs::LootTable>()) loot->DisableLoot();
    if (auto* featuresController = mob->GetComponent<mobs::FeaturesController>()) {
      featuresController->SetBossFeatureNumber(std::move(numbers));
    }
    StartCoroutine(WaitAndAddAgro(engine::Ref<engine::GameObject>(mob), heroes, 10));
  }
}

}  // namespace mobskills
