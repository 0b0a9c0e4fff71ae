#include "src/scenes/TimeModeScene.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
#include "src/modes/timemode/TimeModeElitesSpawner.h"
#include "src/modes/timemode/TimeModeJinnsSpawner.h"
#include "src/modes/timemode/TimeModeLevelLoader.h"
#include "src/modes/timemode/TimeModeSpawnAreas.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "src/modes/timemode/TimeModeTutorial.h"
#include "src/scenes/RunScenes.h"

namespace scenes {

namespace {

// Both maps are square floors of this side around the heroes' spawn point, so that the frame's
// jinn points stand on either.
constexpr float kMapSide = 100.0f;
constexpr engine::Vector3 kGirlAt{3.0f, 0.0f, 4.0f};

// Where a jinn may stand: the corners, the middles of the sides and a ring nearer the middle.
constexpr std::array kJinnPoints{
    engine::Vector3(-44, 0, -44), engine::Vector3(44, 0, -44), engine::Vector3(-44, 0, 44), engine::Vector3(44, 0, 44),
    engine::Vector3(0, 0, 44),    engine::Vector3(0, 0, -44),  engine::Vector3(44, 0, 0),   engine::Vector3(-44, 0, 0),
    engine::Vector3(-20, 0, 18),  engine::Vector3(22, 0, -16),
};

// The constant areas of each map, from near the spawn point to the far corners, so that each
// elite round finds one farther away.
constexpr std::array kMap1Areas{
    engine::Vector3(0, 0, 16),    engine::Vector3(-18, 0, -10), engine::Vector3(22, 0, -20),  engine::Vector3(-30, 0, 26),
    engine::Vector3(32, 0, 30),   engine::Vector3(-34, 0, -34), engine::Vector3(38, 0, -6),   engine::Vector3(-40, 0, 40),
};
constexpr std::array kMap2Areas{
    engine::Vector3(14, 0, 0),    engine::Vector3(-12, 0, 18),  engine::Vector3(-24, 0, -16), engine::Vector3(26, 0, 24),
    engine::Vector3(-36, 0, 4),   engine::Vector3(6, 0, -38),   engine::Vector3(36, 0, -34),  engine::Vector3(40, 0, 40),
};

// A map: the walled floor with its navigation mesh and its constant areas.
void BuildTimeModeMap(const char* name, std::span<const engine::Vector3> areas) {
  BuildWalledRoom(name, kMapSide);
  engine::NavMeshGeometry geometry;
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(kMapSide, kMapSide));
  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(std::move(geometry));
  if (!surface.BuildNavMesh()) engine::Log::Error(std::string("TimeModeMap: no navigation mesh for ") + name);
  engine::GameObject::Create("SpawnAreas")
      .AddComponent<modes::TimeModeSpawnAreas>()
      .SetPoints(std::vector<engine::Vector3>(areas.begin(), areas.end()));
}

void BuildTimeModeMap1(engine::Scene&) { BuildTimeModeMap("TimeModeMap1", kMap1Areas); }
void BuildTimeModeMap2(engine::Scene&) { BuildTimeModeMap("TimeModeMap2", kMap2Areas); }

}  // namespace

void BuildTimeModeLevel(engine::Transform* hudSafeArea) {
  dungeon::NpcTemplates::Register();
  if (engine::TemplateRef girl = engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGirl)) {
    girl->Instantiate(kGirlAt);
  }
  dungeon::LevelJinns::RegisterTemplate();
  engine::GameObject& level = engine::GameObject::Create("TimeModeLevel");
  level.AddComponent<modes::TimeModeElitesSpawner>();
  std::vector<modes::TimeModeJinnsSpawner::Point> points;
  for (const engine::Vector3 at : kJinnPoints) points.push_back({at});
  level.AddComponent<modes::TimeModeJinnsSpawner>().SetPoints(std::move(points));
  level.AddComponent<modes::TimeModeLevelLoader>();
  engine::Layouts::Instantiate("TimeModeTimer", hudSafeArea);
  level.AddComponent<modes::TimeModeTutorial>().SetTips(engine::Layouts::Instantiate("TimeModeStartTip", hudSafeArea),
                                                        engine::Layouts::Instantiate("TimeModeArrowTip", hudSafeArea));
}

void RegisterTimeModeMaps(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("TimeModeMap1", BuildTimeModeMap1);
  sceneManager.AddToBuild("TimeModeMap2", BuildTimeModeMap2);
}

}  // namespace scenes
