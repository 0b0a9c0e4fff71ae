/*
 * Spawns the time mode's elites through the map's constant spawn areas. Areas are collected from
 * events as they become ready, and the first closed panel starts one coroutine that checks the
 * hero, the living elites and the cooldown frame by frame. When the cooldown runs out, TrySpawn
 * draws an elite, asks GetSpawner for an area and publishes the spawned object. The count of
 * successful spawns feeds both the next elite's level and its required distance, so a failed try
 * leaves the difficulty where it was.
 */
#include "src/modes/timemode/TimeModeElitesSpawner.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobType.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/SpawnAreaEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/ui/JihnInteractEvents.h"

namespace modes {

namespace {

// Null when there is no hero or it has no Health; the coroutine treats both as a reason to wait.
player::Health* LocalHeroHealth() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  return hero ? hero->GetComponent<player::Health>() : nullptr;
}

}  // namespace

void TimeModeElitesSpawner::Awake() {
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &TimeModeElitesSpawner::OnJihnInteractEnd);
  subs_.Add<mobs::SpawnAreaReadyEvent>(this, &TimeModeElitesSpawner::OnSpawnAreaReady);
}

// The handlers are bound to this component, so the subscriptions end with it.
void TimeModeElitesSpawner::OnDestroy() { subs_.Clear(); }

void TimeModeElitesSpawner::AddConstSpawner(mobs::MobSpawnerArea* area) {
  if (area) constSpawners_.emplace_back(area);
}

// The map's areas arrive over the room once the map stands; the constant one of each pair is kept.
void TimeModeElitesSpawner::OnSpawnAreaReady(mobs::MobSpawnerArea* const& area) { AddConstSpawner(area); }

// Each later panel raises this event too; the flag keeps a second coroutine from spawning
// alongside the first.
void TimeModeElitesSpawner::OnJihnInteractEnd(const int&) {
  if (isRun_) return;
  isRun_ = true;
  StartCoroutine(SpawnElites());
}

engine::Routine TimeModeElitesSpawner::SpawnElites() {
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  float cooldown = controller ? controller->GetFirstEliteSpawnCd() : 0.0f;
  while (true) {
    player::Health* hero = LocalHeroHealth();
    // While waiting the cooldown is neither reduced nor reset: with 12 seconds left when the hero
    // dies, 12 are left when it lives again.
    const bool waiting = !hero || hero->isDead() || mobs::RoomMobsManager::Get().GetElitesCount() >= 1;
    if (!waiting) {
      if (cooldown > 0) {
        cooldown -= engine::Time::deltaTime();
      } else {
        controller = engine::Singleton<TimeModeController>::Get();
        // The next cooldown is set before the try, so a round that spawns nothing also waits a
        // full cooldown. After a success it starts to fall only once the elite is gone.
        cooldown = controller ? controller->GetEliteSpawnCd() : 0.0f;
        if (controller) TrySpawn();
      }
    }
    co_await engine::NextFrame{};
  }
}

void TimeModeElitesSpawner::TrySpawn() {
  // Dereferenced unchecked: the caller must have tested that the controller exists.
  const TimeModeController& controller = *engine::Singleton<TimeModeController>::Get();
  const TimeModeElite* elite = controller.GetRandomElite();
  if (!elite) {
    engine::Log::Error("TimeModeElitesSpawner: the run has no elites; none spawns");
    return;
  }
  mobs::MobSpawnerArea* area = GetSpawner();
  if (!area) {
    engine::Log::Warning("TimeModeElitesSpawner: no spawn area stands far enough for elite " +
                         std::to_string(spawnsCount_ + 1) + "; this round spawns none");
    return;
  }
  // The mob, its features and its config are handed to the area before SpawnElite is called on it.
  area->SetEliteMob(elite->mob, 0, mobs::FeaturesController::GetRandomFeatures(mobs::MobType::elite));
  area->SetConfig(elite->config);
  // The level index is the number of elites already spawned, so the first elite asks for index 0.
  engine::GameObject* spawned = area->SpawnElite(elite->mob, controller.GetEliteLevel(spawnsCount_));
  if (!spawned) return;
  ++spawnsCount_;
  core::GlobalEventManager::Get().GetEvent<OnTimeModeEliteSpawnEvent>().Publish(spawned);
}

mobs::MobSpawnerArea* TimeModeElitesSpawner::GetSpawner() const {
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!controller || !hero) return nullptr;
  // The required distance grows with each elite spawned: with a base of 20 and an increment of 10,
  // the first needs 20, the second 30 and the third 40.
  const float required = controller->GetEliteSpawnDistanceFromPlayer() +
                         controller->GetEliteSpawnDistanceIncrement() * static_cast<float>(spawnsCount_);
  const engine::Vector3 from = hero->transform().position();
  mobs::MobSpawnerArea* choice = nullptr;
  float choiceDistance = 0;
  for (const engine::Ref<mobs::MobSpawnerArea>& ref : constSpawners_) {
    mobs::MobSpawnerArea* area = ref.get();
    // The list holds references, so an area destroyed since it was added reads as null and is
    // passed over.
    if (!area) continue;
    const float distance = glm::distance(from, area->transform().position());
    if (distance < required) continue;
    const bool canWave = area->waveArea() && area->waveArea()->canSpawnWaves();
    if (!choice || (distance < choiceDistance && canWave)) {
      choice = area;
      choiceDistance = distance;
    }
  }
  return choice;
}

}  // namespace modes
