#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/eventmodes/LastStandLevelLoader.h"
#include "src/eventmodes/LastStandMobSpawner.h"
#include "src/scenes/LastStandScene.h"

namespace scenes {

void BuildLastStandLevel(engine::Transform*) {
  engine::GameObject::Create("LastStandLevelController").AddComponent<eventmodes::LastStandLevelController>();
  engine::GameObject::Create("LastStandMobSpawner").AddComponent<eventmodes::LastStandMobSpawner>();
  engine::GameObject::Create("LastStandLevelLoader").AddComponent<eventmodes::LastStandLevelLoader>();
}

}  // namespace scenes
