#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/scenes/LastStandScene.h"
#include "src/scenes/RunScenes.h"

namespace scenes {

namespace {

constexpr float kArenaSide = 36.0f;
// Beside the heroes' spawn point, where a player meets her first.
constexpr engine::Vector3 kGirlAt{3.0f, 0.0f, 3.0f};

void BuildArena(const char* name) {
  BuildWalledRoom(name, kArenaSide);
  dungeon::NpcTemplates::Register();
  if (engine::TemplateRef girl = engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGirl)) {
    girl->Instantiate(kGirlAt);
  }
}

void BuildArena1(engine::Scene&) { BuildArena("Level Survival Event"); }
void BuildArena2(engine::Scene&) { BuildArena("Level Survival Event 2"); }

}  // namespace

void RegisterLastStandArenas(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Level Survival Event", BuildArena1);
  sceneManager.AddToBuild("Level Survival Event 2", BuildArena2);
}

}  // namespace scenes
