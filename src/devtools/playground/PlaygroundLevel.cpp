/*
 * Holds the playground's boss room, its mode label and a template for test spawners behind one
 * remembered instance that the cheat page calls. Awake has to run before a spawner is asked for,
 * because it makes the template that is later registered and instantiated by name. Mode calls
 * change the run's global mode and the label together, while boss calls are passed on to the
 * room's spawner.
 */
#include "src/devtools/playground/PlaygroundLevel.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/ui/LocalizedText.h"
#include "realtime/NetworkTemplateCache.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BossList.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/devtools/playground/PlaygroundMobsSpawner.h"
#include "src/mobskills/BossSpawner.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"

namespace devtools {

PlaygroundLevel* PlaygroundLevel::Get() { return engine::Singleton<PlaygroundLevel>::Remembered().get(); }

void PlaygroundLevel::Awake() {
  engine::Singleton<PlaygroundLevel>::Remembered() = this;
  spawnerPrefab_ = std::make_shared<engine::Template>(PlaygroundMobsSpawner::kTemplate, &PlaygroundMobsSpawner::Build);
}

void PlaygroundLevel::OnDestroy() {
  engine::Ref<PlaygroundLevel>& instance = engine::Singleton<PlaygroundLevel>::Remembered();
  // Only the remembered instance clears the reference. If another level's Awake has already put
  // itself there, this one's end leaves it in place.
  if (instance.get() == this) instance = nullptr;
  // Hard mode was a test: the next run starts where the player left it.
  run::GameModeController::SetAdventureMode();
}

void PlaygroundLevel::Setup(mobskills::BossSpawner* bossSpawner, engine::LocalizedText* difficult) {
  bossSpawner_ = bossSpawner;
  difficult_ = difficult;
  if (bossSpawner && bossSpawner->InitSpawner()) bossSpawner->SetElites();
  SetAdventure();
}

void PlaygroundLevel::SetAdventure() {
  run::GameModeController::SetAdventureMode();
  if (engine::LocalizedText* text = difficult_.get()) text->SetTerm(kAdventureTerm);
}

void PlaygroundLevel::SetHard() {
  run::GameModeController::SetHardMode();
  if (engine::LocalizedText* text = difficult_.get()) text->SetTerm(kHardTerm);
}

void PlaygroundLevel::SetBoss(const core::BossListItem& item) {
  if (mobskills::BossSpawner* spawner = bossSpawner_.get()) spawner->SetBoss(item);
}

void PlaygroundLevel::ResetBossCd() {
  if (mobskills::BossSpawner* spawner = bossSpawner_.get()) spawner->ResetCooldown();
}

PlaygroundMobsSpawner* PlaygroundLevel::InstSpawner(const core::MobsSpawnList& list, int entry) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) {
    engine::Log::Error("PlaygroundLevel: no hero to spawn at");
    return nullptr;
  }
  // Checked before anything is created, so an entry without a usable wave leaves no networked
  // object behind.
  if (!PlaygroundMobsSpawner::IsSpawnable(list, entry)) {
    engine::Log::Error("PlaygroundLevel: entry " + std::to_string(entry) + " of \"" + list.name +
                       "\" has no wave with a pack and a mob group; nothing spawned");
    return nullptr;
  }
  realtime::NetworkTemplateCache& cache = realtime::NetworkTemplateCache::Get();
  // The client instantiates by name, so the template has to be in the cache first. The first spawn
  // adds it and later ones find it there.
  if (!cache.Find(spawnerPrefab_->name())) cache.AddIfAbsent(spawnerPrefab_);
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(spawnerPrefab_->name(), hero->transform().position(),
                                                                         engine::Quat::identity());
  auto* spawner = made ? made->GetComponent<PlaygroundMobsSpawner>() : nullptr;
  if (!spawner) {
    engine::Log::Error("PlaygroundLevel: the test spawner could not be created");
    return nullptr;
  }
  // The list must be set before the entry is chosen, since SetPackFromSpawner reads the entry from
  // it. The spawner keeps a pointer to the list, not a copy.
  spawner->SetSpawner(&list);
  if (!spawner->SetPackFromSpawner(entry)) {
    // The entry already passed IsSpawnable, so a refusal here comes from the spawner having no
    // wave area. The networked object exists by now and is taken back through the client.
    if (auto* view = made->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
    return nullptr;
  }
  spawner->RunSpawner();
  return spawner;
}

}  // namespace devtools
