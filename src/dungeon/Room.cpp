/*
 * Readies a level's run room and keeps the boss arena in step with the layout. Start opens the run
 * room, writes the party's coefficients and begins the elite and miniboss choice, while a
 * DungeonCreateEvent places, moves or removes the arena. arena_ carries over between layouts and
 * decides whether an event builds a new arena or only shifts the one there.
 */
#include "src/dungeon/Room.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/grid/GridDungeonModel.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/SpawnAreaEvents.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "src/social/GroupController.h"

namespace dungeon {

// Subscribed before Start, so a layout or spawn area announced ahead of it is still heard.
void Room::Awake() {
  subs_.Add<DungeonCreateEvent>(this, &Room::OnDungeonCreate);
  subs_.Add<mobs::SpawnAreaReadyEvent>(this, &Room::OnSpawnArea);
}

void Room::Start() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient() && !client.offlineMode()) client.SetRoomOpen(true);
  WritePartyCoefs();
  SetUpSpawners();
}

// Only the party leader's level scales the party's mobs; the coefficients are floats, as the mobs
// and heroes read them.
void Room::WritePartyCoefs() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::expedition || mode == run::GameModeType::trials) return;
  if (!social::GroupController::isInGroup() || !social::GroupController::IsLeader()) return;
  realtime::RealtimeClient::Get().SetRoomProperties({{std::string("mobHPCoef"), social::GroupController::GetMobHpCoef()},
                                                     {std::string("mobDamageCoef"), social::GroupController::GetMobDamageCoef()}});
}

void Room::OnDestroy() { subs_.Clear(); }

void Room::OnDungeonCreate(DungeonCreateEventArgs* const& args) {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::expedition || mode == run::GameModeType::trials) return;
  // A level that lists bosses fights one of them as the end room's own pack; a second, summoned boss
  // beside it would double the fight.
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (level && !level->bosses.empty()) {
    // An arena built for an earlier layout goes too, and the cleared reference lets a later level
    // without listed bosses build a new one.
    if (mobskills::BossSpawner* earlier = arena_.get()) engine::Destroy(earlier->gameObject());
    arena_ = nullptr;
    return;
  }
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  if (!rooms || !rooms->endRoom() || !args->dungeonGridModel) return;
  const engine::Vector3 center = args->dungeonGridModel->WorldCenter(*rooms->endRoom());
  // A rebuilt layout keeps its arena, and with it the room's keys for that arena.
  if (mobskills::BossSpawner* built = arena_.get()) {
    // Only the end room's x and z are used, with the height fixed at 0; of the setup below, just
    // the last-boss mark is renewed.
    built->transform().set_position(engine::Vector3(center.x, 0.0f, center.z));
    built->SetIsLastBoss(RoomPlacer::EndsTheRun());
    return;
  }
  const engine::TemplateRef arenaTemplate = engine::TemplateRegistry::Get().Find(mobskills::BossArena::kTemplate);
  if (!arenaTemplate) return;
  engine::GameObject& go = arenaTemplate->Instantiate(engine::Vector3(center.x, 0.0f, center.z));
  auto* spawner = go.GetComponent<mobskills::BossSpawner>();
  if (!spawner) return;
  // World 3 looks up "World3Bosses".
  const std::string listName = "World" + std::to_string(core::WorldsData::GetCurrentWorldNumber()) + "Bosses";
  const core::BossList* list = core::BossLists::Get().Find(listName);
  // The arena is already instantiated by now, so a missing list has to destroy it, and arena_
  // stays empty for the next layout to try again.
  if (!list) {
    engine::Log::Error("Room: no boss list \"" + listName + "\"; the end room has no arena");
    engine::Destroy(go);
    return;
  }
  // InitSpawner comes after the number, the last-boss mark and both lists, so it finds them set;
  // SetElites follows only if it returns true.
  spawner->SetNumber(kArenaNumber);
  spawner->SetIsLastBoss(RoomPlacer::EndsTheRun());
  spawner->SetBossList(*list);
  spawner->SetEliteMobs(core::EliteMobsList::Get().mobs);
  arena_ = spawner;
  if (spawner->InitSpawner()) spawner->SetElites();
}

}  // namespace dungeon
