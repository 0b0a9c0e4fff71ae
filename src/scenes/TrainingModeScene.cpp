/*
 * Builds the training level in code: a walled yard, a navigation mesh over its floor, and a mob
 * spawner fed from a constant table. Registration only hands the builder to the scene manager
 * under the level controller's scene name; the objects are made when the builder runs. One side
 * length feeds both the room and the mesh floor, so the two change size together.
 */
#include "src/scenes/TrainingModeScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Quat.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/modes/training/TrainingModeMobsSpawner.h"
#include "src/scenes/RunScenes.h"

namespace scenes {

namespace {

constexpr float kYardSide = 40.0f;

struct PracticePoint {
  const char* mob;
  // Also sets the facing: the marker at (-6, 0, 8) looks along (6, 0, -8). An entry at the origin
  // would leave no direction to look in.
  engine::Vector3 at;
  float respawnTime;
};

// Melee mobs in front of the hero's spawn, shooters and a tougher one farther back, all facing it.
constexpr std::array kPracticePoints{
    PracticePoint{"SkeletonMob", engine::Vector3(-6, 0, 8), 15.0f},
    PracticePoint{"SkeletonMob", engine::Vector3(6, 0, 8), 15.0f},
    PracticePoint{"LizardmanMob", engine::Vector3(0, 0, 11), 15.0f},
    PracticePoint{"SkeletonArcherMob", engine::Vector3(-12, 0, 15), 15.0f},
    PracticePoint{"SkeletonArcherMob", engine::Vector3(12, 0, 15), 15.0f},
    PracticePoint{"SkeletonEliteMob", engine::Vector3(0, 0, 17), 30.0f},
};

// The scene argument is unused, since objects are made through GameObject::Create.
void BuildTrainingLevel(engine::Scene&) {
  BuildWalledRoom("TrainingYard", kYardSide);
  engine::NavMeshGeometry geometry;
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(kYardSide, kYardSide));
  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(std::move(geometry));
  // A failed build is only logged; the yard and its spawner are still made.
  if (!surface.BuildNavMesh()) engine::Log::Error("TrainingYard: no navigation mesh");

  engine::GameObject& spawner = engine::GameObject::Create("TrainingModeMobsSpawner");
  std::vector<modes::TrainingModeSpawnPoint> points;
  for (const PracticePoint& authored : kPracticePoints) {
    engine::GameObject& marker = engine::GameObject::Create(std::string("Point_") + authored.mob, &spawner.transform());
    marker.transform().set_position(authored.at);
    // Facing the spawn at the origin.
    marker.transform().set_rotation(engine::Quat::LookRotation(-authored.at));
    // The spawner refers to the marker object itself, so the markers have to stay in the scene as
    // long as it uses them.
    points.push_back({authored.mob, &marker, authored.respawnTime, nullptr});
  }
  spawner.AddComponent<modes::TrainingModeMobsSpawner>().SetSpawnPoints(std::move(points));
}

}  // namespace

void RegisterTrainingLevel(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild(modes::TrainingModeLevelController::kLevelScene, BuildTrainingLevel);
}

}  // namespace scenes
