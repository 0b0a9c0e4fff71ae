// One client's frame in a three-hero room fight: the generated level offline, the hero and two bot
// heroes with their trees, 60 awake mobs with theirs, 300 projectiles in flight and the physics
// queries all of them make.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kMobs = 60;
constexpr int kProjectiles = 300;
constexpr int kBots = 2;
constexpr float kArena = 12.0f;
constexpr const char* kProjectile = "HolyBoltProjectile";

// The first group's mob of the first room that fights.
std::string FightingMob() {
  // A room with no packs, or whose first pack is empty, is passed over. When no room qualifies the
  // name comes back empty, so the benchmark spawns no mobs and stops at its head count.
  for (const dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (room->mobPacks() && !room->mobPacks()->empty() && !room->mobPacks()->front().pack.empty()) {
      return room->mobPacks()->front().pack.front().prefab;
    }
  }
  return {};
}

// Places item i of count evenly on a circle round the centre, then moves it to the nearest
// walkable point. With count 60 and radius 12, i = 15 is a quarter turn: the offset is about (0,
// 0, 12) before the snap, so walls can make the final ring uneven.
engine::Vector3 Around(engine::Vector3 centre, int i, int count, float radius) {
  const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
  return engine::NavMesh::NearestWalkablePoint(centre + engine::Vector3(radius * std::cos(angle), 0, radius * std::sin(angle)));
}

int Flying() {
  int flying = 0;
  for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) flying += p->isRunning() ? 1 : 0;
  return flying;
}

// Keeps kProjectiles in flight: the spent ones are shot again from around the hero.
void Refill(engine::Vector3 centre, int& shot) {
  // The scene is searched once and the loop then counts up by itself, so each pass must launch
  // exactly one projectile. The caller owns shot, which runs on across refills: IDs do not repeat
  // and the start points keep moving round the circle.
  for (int flying = Flying(); flying < kProjectiles; ++flying, ++shot) {
    const engine::Vector3 from = Around(centre, shot, kProjectiles, 1.0f) + engine::Vector3(0, 1, 0);
    // Each shot turns 7 degrees further than the one before and wraps at a full circle: shot 51
    // faces 357 degrees, shot 52 faces 4.
    engine::GameObject* go = core::PoolsManager::Inst(kProjectile, from, engine::Quat::Euler(0, static_cast<float>(shot * 7 % 360), 0));
    skills::Projectile* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
    // Without a pooled object or its component the refill ends early, leaving the count short for
    // the check after the first fill.
    if (!projectile) return;
    projectile->ResetProjectile();
    projectile->SetStartPosition(from);
    projectile->SetOwner(run::GameManager::Get().GetCurrentPlayerView());
    projectile->SetPlayerOwner(true);
    projectile->SetID(shot);
    projectile->SetLifetime(2.0f);
    projectile->Run();
  }
}

void BM_RoomFightFrame(benchmark::State& state) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  if (!testing_support::EnterOfflineRunLevel(world)) {
    state.SkipWithError("the run level did not start");
    return;
  }
  engine::GameObject& hero = *run::GameManager::Get().GetCurrentPlayer();
  const engine::Vector3 centre = hero.transform().position();
  // The A/B configuration that switches bots on is not loaded offline.
  bots::BotsController::SetBotsEnable(true);
  auto* bots = engine::FindObjectOfType<bots::BotsController>();
  // A level without a bots controller adds no bots, which the hero count below then reports.
  for (int i = 0; bots && i < kBots; ++i) bots->CreateBot(1);
  const std::string mob = FightingMob();
  auto& client = realtime::RealtimeClient::Get();
  for (int i = 0; i < kMobs && !mob.empty(); ++i) {
    engine::GameObject* go = client.InstantiateSceneObject(mob, Around(centre, i, kMobs, kArena), engine::Quaternion(1, 0, 0, 0));
    if (auto* controller = go ? go->GetComponent<mobs::MobController>() : nullptr) {
      controller->StartCoroutine(mobs::MobController::WakeAfterSpawn(engine::Ref<engine::GameObject>(go)));
    }
  }
  world.RunFor(2.0);  // trees awake, bots standing
  const auto heroes = run::GameManager::Get().GetAllPlayersCloneList().size();
  const auto mobs = mobs::RoomMobsManager::Get().GetMobHealths().size();
  // Exactly one player plus two bots and 60 mobs must be registered. Otherwise the timing would
  // describe a lighter or heavier fight than the one named.
  if (heroes != 1 + kBots || mobs != kMobs) {
    state.SkipWithError(("the fight is not set: " + std::to_string(heroes) + " heroes, " + std::to_string(mobs) + " mobs").c_str());
    return;
  }
  int shot = 0;
  Refill(centre, shot);
  if (Flying() != kProjectiles) {
    state.SkipWithError(("only " + std::to_string(Flying()) + " projectiles fly").c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Topping up happens with the clock paused, so searching for projectiles and launching them
    // stays out of the frame time; only the world's step is measured.
    Refill(centre, shot);
    state.ResumeTiming();
    world.Step();
  }
  // Read after the last frame, this shows how many of the 60 mobs are still registered.
  state.counters["mobs"] = static_cast<double>(mobs::RoomMobsManager::Get().GetMobHealths().size());
}
BENCHMARK(BM_RoomFightFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
