/*
 * Builds a playable time-mode level without a server, in dependency order: store and game mode,
 * offline room, templates, floor, mob registry, mode controller and finally the hero. A step that
 * fails throws, so no test body runs on a half-built level. AddAreaAt and MobAt then add to the
 * level from the templates registered here.
 */
#include "tests/timemode/TimeModeLevelFixture.h"

#include <stdexcept>

#include "engine/Template.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "realtime/RealtimeClient.h"
#include "tests/support/LoadedStore.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobType.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/PlayersCombatState.h"

namespace testing_support {

namespace {

// The returned builder holds the type by value, because the registry runs it after Mob has
// returned.
auto Mob(mobs::MobType type) {
  return [type](engine::GameObject& go) {
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>().SetType(type);
    go.AddComponent<player::MobHealth>();
  };
}

}  // namespace

TimeModeLevelFixture::TimeModeLevelFixture() {
  LoadStore("a", {{"TutorialPassed", 1}});
  run::GameModeController::set_gameMode(run::GameModeType::time);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Offline mode is set before the room is created, so that the room needs no server.
  client.set_offlineMode(true);
  client.CreateRoom("HeroicChallenge");
  if (!world.RunUntil([&] { return client.inRoom(); }, 2.0)) throw std::runtime_error("no offline room");
  // Templates are found by name, so they must be registered before the hero, an area or a mob is
  // made from them.
  auto& templates = engine::TemplateRegistry::Get();
  templates.Register("SkeletonMob", Mob(mobs::MobType::common));
  templates.Register("SkeletonArcherMob", Mob(mobs::MobType::common));
  templates.Register("SkeletonMageMob", Mob(mobs::MobType::common));
  templates.Register(kElite, Mob(mobs::MobType::elite));
  templates.Register("Hero", [](engine::GameObject& go) {
    go.set_tag("Player");
    go.AddComponent<player::PlayerParams>();
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<player::PlayerHealth>();
  });
  mobs::MobSpawnerArea::RegisterTemplate();
  engine::NavMeshGeometry geometry;
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(160, 160));
  auto& surface = engine::GameObject::Create("Floor").AddComponent<engine::NavMeshSurface>();
  // The geometry is moved into the surface before the build that uses it, and the local is not to
  // be used afterwards.
  surface.SetGeometry(std::move(geometry));
  if (!surface.BuildNavMesh()) throw std::runtime_error("no navigation mesh");
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
  controller_ = &engine::GameObject::Create("TimeModeController").AddComponent<modes::TimeModeController>();
  modes::TimeModeData data;
  modes::TimeModeLevelData map;
  map.sceneName = "TimeModeMap1";
  map.elites.elitesLevels = {3, 5};
  data.levelsData.push_back(map);
  // The data goes in before the level number, which picks the single map at index 0.
  controller_->SetTimeModeData(std::move(data));
  controller_->SetLevelNumber(0);
  controller_->SetElites({modes::TimeModeElite{"Elite", kElite, {}}});
  engine::GameObject::Create("PlayersCombatState").AddComponent<run::PlayersCombatState>();
  hero_ = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
  if (!hero_) throw std::runtime_error("no hero");
  // With the hero at the origin, an area's x coordinate is also its distance: one at x = 25 stands
  // 25 away.
  hero_->transform().set_position(engine::Vector3(0));
  // The hero's own networked controller would tell this a frame later; the fixture's hero has none.
  core::PlayerCreateEventArgs created(hero_, true);
  // The event carries a pointer to a local, so a handler must not keep it beyond this constructor.
  core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
  world.RunFor(0.5);
}

void TimeModeLevelFixture::AddAreaAt(engine::Vector3 at) {
  // Counting up first numbers the areas 1, 2, 3, so no two areas of a fixture share a number.
  const auto [area, wave] = mobs::MobSpawnerArea::CreatePair(at, ++areas_, 1, "World0Mobs", 2.0f);
  // The wait steps the world for up to 2 seconds, so adding an area uses game time that running
  // cooldowns also see.
  if (!area || !world.RunUntil([&] { return area->GetComponent<mobs::MobSpawnerArea>()->waveArea(); }, 2.0)) {
    throw std::runtime_error("no area pair");
  }
}

engine::GameObject& TimeModeLevelFixture::MobAt(const char* templateName, engine::Vector3 at) {
  // The name must be a registered template with MobHealth and MobController, since the code below
  // dereferences both; "Hero" has neither.
  engine::GameObject& mob = engine::TemplateRegistry::Get().Find(templateName)->Instantiate(at);
  // Made here rather than over the room, so it joins the live-mob registry by hand.
  mobs::RoomMobsManager::Get().AddMob(*mob.GetComponent<player::MobHealth>(),
                                      mob.GetComponent<mobs::MobController>()->type() == mobs::MobType::elite);
  return mob;
}

}  // namespace testing_support
