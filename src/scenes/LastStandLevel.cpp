#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/eventmodes/LastStandLevelLoader.h"
#include "src/eventmodes/LastStandMobSpawner.h"
#include "src/scenes/LastStandScene.h"

namespace scenes {

// The clock goes on the HUD first: the controller finds it when it starts.
void BuildLastStandLevel(engine::Transform* hudSafeArea) {
  engine::Layouts::Instantiate("LevelTimer", hudSafeArea);
  engine::GameObject::Create("LastStandLevelController").AddComponent<eventmodes::LastStandLevelController>();
  engine::GameObject::Create("LastStandMobSpawner").AddComponent<eventmodes::LastStandMobSpawner>();
  engine::GameObject::Create("LastStandLevelLoader").AddComponent<eventmodes::LastStandLevelLoader>();
}

}  // namespace scenes
