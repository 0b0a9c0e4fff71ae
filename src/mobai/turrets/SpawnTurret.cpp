/*
 * Replaces a finished building with a live mob within a single update. The mob is created first,
 * because its position and rotation are read from the building, which is then destroyed and
 * forgotten. Only after that is the mob entered in the current room, woken at its level and added
 * to the bot's turrets.
 */
#include "src/mobai/turrets/SpawnTurret.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobai/spawn/SpawnMob.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MechanicBotTurrets.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void SpawnTurret::Load(engine::bt::TaskReader& reader) {
  reader.Field("buildingTurretGo", buildingTurretGo_);
  reader.Field("turretPrefab", turretPrefab_);
}

void SpawnTurret::OnAwake() {
  turrets_ = gameObject().GetComponent<mobskills::MechanicBotTurrets>();
  controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus SpawnTurret::OnUpdate() {
  engine::GameObject* building = buildingTurretGo_.Value().get();
  if (!building) {
    engine::Log::Error("SpawnTurret: no finished building to replace; no turret");
    return TaskStatus::Failure;
  }
  auto& client = realtime::RealtimeClient::Get();
  engine::GameObject* turret =
      client.InstantiateSceneObject(turretPrefab_.Value(), building->transform().position(), building->transform().rotation());
  if (auto* view = building->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  buildingTurretGo_.SetValue(nullptr);
  // The building is already gone and its variable cleared, so a failed creation skips the
  // remaining steps but still reports success.
  if (!turret) return TaskStatus::Success;
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  // Without a rooms controller or a current room the turret is entered in no room, yet it is still
  // woken below.
  if (dungeon::RoomPlacer* room = rooms && rooms->currRoom() ? rooms->GetRoom(rooms->currRoom()->id) : nullptr) {
    room->AddMobCount(1);
    room->AddMobs(*turret);
  }
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  const mobs::MobController* own = controller_.get();
  // A bot at level 5 with 2 extra loop levels wakes a level 7 turret. Without a controller the
  // base is 1, and without a director nothing is added.
  SpawnMob::Wake(*turret, (own ? own->currlevel() : 1) + (director ? director->extraMobLevelsForLoop() : 0));
  if (auto* health = turret->GetComponent<player::MobHealth>(); health && turrets_) turrets_->AddTurret(*health);
  return TaskStatus::Success;
}

}  // namespace mobai
