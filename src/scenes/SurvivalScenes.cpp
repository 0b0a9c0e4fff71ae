/*
 * Builds the two halves of the survival mode: the level's own objects and HUD panels, and the
 * arena scene with its floor, navigation mesh and girl. The arena is registered by name with a
 * builder, while the level is built directly under the HUD transform it is given. The two meet
 * through shared coordinates: the spawner and the damage point are placed to fit the arena's
 * floor.
 */
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/ui/Layouts.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/modes/survival/SurvivalModeDamagePoint.h"
#include "src/modes/survival/SurvivalModeLevelController.h"
#include "src/modes/survival/SurvivalModeMobsSpawner.h"
#include "src/scenes/RunScenes.h"
#include "src/scenes/SurvivalScenes.h"

namespace scenes {

namespace {

// The arena's name as the wave file names it.
constexpr const char* kSurvivalArenaScene = "SurvivalArena";
// The walls and the navigation floor both use this side. Half of it is 18, so the spawner at z -14
// and the damage point at z 15 lie inside; a smaller side means moving them too.
constexpr float kSurvivalArenaSide = 36.0f;
// Mobs come in at the south wall and march north past the heroes' spawn point to the line.
constexpr engine::Vector3 kSurvivalSpawnerAt{0.0f, 0.0f, -14.0f};
// Measured about the spawner, 28 by 6 covers x from -14 to 14 and z from -17 to -11, still short
// of the edge at 18.
constexpr float kSurvivalSpawnAreaWidth = 28.0f;
constexpr float kSurvivalSpawnAreaHeight = 6.0f;
constexpr engine::Vector3 kSurvivalDamagePointAt{0.0f, 0.0f, 15.0f};
constexpr const char* kSurvivalMobExplosionFx = "BombBlast";
// Beside the heroes' spawn point: her perks start the waves.
constexpr engine::Vector3 kSurvivalGirlAt{3.0f, 0.0f, 3.0f};

// The NPC templates are registered just before the girl is looked up, since the lookup goes by
// name.
void BuildSurvivalArena(engine::Scene&) {
  BuildWalledRoom(kSurvivalArenaScene, kSurvivalArenaSide);
  engine::NavMeshGeometry geometry;
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(kSurvivalArenaSide, kSurvivalArenaSide));
  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(std::move(geometry));
  // A failed build is only logged: the scene goes on without a navigation mesh.
  if (!surface.BuildNavMesh()) engine::Log::Error(std::string("SurvivalArena: no navigation mesh for ") + kSurvivalArenaScene);
  dungeon::NpcTemplates::Register();
  // If the template is not found, the arena simply has no girl.
  if (engine::TemplateRef girl = engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGirl)) girl->Instantiate(kSurvivalGirlAt);
}

}  // namespace

// The panels are children of the same transform, so their order here sets which lies on top: the
// extra-life panel comes last to cover the rest.
void BuildSurvivalLevel(engine::Transform* hudSafeArea) {
  // The jinn that comes after its wave.
  dungeon::LevelJinns::RegisterTemplate();
  engine::Layouts::Instantiate("SurvivalModeLevelHealth", hudSafeArea);
  engine::Layouts::Instantiate("SurvivalModeWaveTimer", hudSafeArea);
  engine::Layouts::Instantiate("SurvivalModeDifficultPanel", hudSafeArea);
  engine::Layouts::Instantiate("SurvivalModeNewWavePanel", hudSafeArea);
  engine::Layouts::Instantiate("SurvivalModeExtraLifePanel", hudSafeArea);
  engine::GameObject& point = engine::GameObject::Create("SurvivalModeDamagePoint");
  // The position is set before the component is added, so the component does not see the point at
  // the origin. The spawner below is handled the same way.
  point.transform().set_position(kSurvivalDamagePointAt);
  point.AddComponent<modes::SurvivalModeDamagePoint>().SetExplosionFx(kSurvivalMobExplosionFx);
  engine::GameObject& spawner = engine::GameObject::Create("SurvivalModeMobsSpawner");
  spawner.transform().set_position(kSurvivalSpawnerAt);
  spawner.AddComponent<modes::SurvivalModeMobsSpawner>().SetSpawnArea(kSurvivalSpawnAreaWidth, kSurvivalSpawnAreaHeight);
  engine::GameObject::Create("SurvivalModeLevelController").AddComponent<modes::SurvivalModeLevelController>();
}

void RegisterSurvivalArena(engine::SceneManager& sceneManager) { sceneManager.AddToBuild(kSurvivalArenaScene, BuildSurvivalArena); }

}  // namespace scenes
