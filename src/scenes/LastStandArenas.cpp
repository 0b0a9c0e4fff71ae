#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/eventmodes/LastStandBossSpawner.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/scenes/LastStandScene.h"
#include "src/scenes/RunScenes.h"

namespace scenes {

namespace {

// Wide enough for the spear ring around the arena wherever the master's hero stands.
constexpr float kArenaSide = 64.0f;
// Beside the heroes' spawn point, where a player meets her first.
constexpr engine::Vector3 kGirlAt{3.0f, 0.0f, 3.0f};
constexpr const char* kBossArenaTemplate = "LastStandBossArena";
constexpr const char* kSpearPostTemplate = "LastStandSpearPost";
// The level's only boss room.
constexpr int kBossArenaNumber = 0;
// Under the floor until the arena comes to the master's hero, so no one summons during the waves.
constexpr engine::Vector3 kArenaParkedAt{0.0f, -30.0f, 0.0f};
constexpr float kSpearLength = 3.0f;
constexpr float kSpearThickness = 0.25f;
constexpr engine::Color kSpearColor{0.55f, 0.53f, 0.50f};

// A post at ground level whose spear hangs its length below the pivot, so it rises out of the floor.
void BuildSpearPost(engine::GameObject& root) {
  engine::GameObject& spear = engine::GameObject::Create("Spear", &root.transform());
  spear.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                              engine::Vector3(kSpearThickness, kSpearLength, kSpearThickness), kSpearColor,
                                              engine::Vector3(0, -kSpearLength / 2, 0));
}

// The end room's arena as a last stand fights it: the event's bosses, the spear ring round it.
void BuildBossArena(engine::GameObject& root) {
  // The spawner and the ring share one scene view, there before either wakes.
  root.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
  mobskills::BossArena::Build(root);
  // The arena comes to the master's hero, who is marked inside its summoning ring: the ring and its
  // cooldown lie under the hero, where a ring set off from the middle could land beyond a wall.
  for (const char* child : {"Content", "CooldownText"}) {
    if (engine::Transform* part = root.transform().Find(child)) part->set_localPosition(engine::Vector3(0));
  }
  auto* spawner = root.GetComponent<mobskills::BossSpawner>();
  spawner->SetNumber(kBossArenaNumber);
  // Its boss's death wins the run.
  spawner->SetIsLastBoss(true);
  engine::GameObject& walls = engine::GameObject::Create("Walls", &root.transform());
  auto& ring = root.AddComponent<eventmodes::LastStandBossSpawner>();
  ring.Setup(*spawner, kSpearPostTemplate, walls.transform());
  ring.ChangeRewards();
}

void BuildNavMesh(const char* name) {
  engine::NavMeshGeometry geometry;
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(kArenaSide, kArenaSide));
  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(std::move(geometry));
  if (!surface.BuildNavMesh()) engine::Log::Error(std::string("LastStandArena: no navigation mesh for ") + name);
}

void BuildArena(const char* name) {
  BuildWalledRoom(name, kArenaSide);
  BuildNavMesh(name);
  dungeon::NpcTemplates::Register();
  // The level controller brings the jinn once the waves are over.
  dungeon::LevelJinns::RegisterTemplate();
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  if (engine::TemplateRef girl = templates.Find(dungeon::NpcTemplates::kGirl)) girl->Instantiate(kGirlAt);
  templates.Register(kSpearPostTemplate, &BuildSpearPost);
  templates.Register(kBossArenaTemplate, &BuildBossArena)->Instantiate(kArenaParkedAt);
}

void BuildArena1(engine::Scene&) { BuildArena("Level Survival Event"); }
void BuildArena2(engine::Scene&) { BuildArena("Level Survival Event 2"); }

}  // namespace

void RegisterLastStandArenas(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Level Survival Event", BuildArena1);
  sceneManager.AddToBuild("Level Survival Event 2", BuildArena2);
}

}  // namespace scenes
