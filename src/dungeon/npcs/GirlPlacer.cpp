/*
 * Replaces the level's girl each time a dungeon is built. The build event supplies the grid and
 * LevelBuildDirector the level definition; together they give the template and the point, and
 * placed_ remembers the result for the next build.
 */
#include "src/dungeon/npcs/GirlPlacer.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "src/core/data/InteractPoint.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/LevelInteractObjects.h"

namespace dungeon {

void GirlPlacer::Awake() { subs_.Add<DungeonCreateEvent>(this, &GirlPlacer::OnDungeonCreated); }

void GirlPlacer::OnDestroy() { subs_.Clear(); }

void GirlPlacer::OnDungeonCreated(DungeonCreateEventArgs* const& args) {
  // The old girl goes before the checks below, so a level that names no girl also ends up without
  // one.
  if (engine::GameObject* old = placed_.get()) engine::Destroy(*old);
  placed_ = nullptr;
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (!args || !args->dungeonGridModel || !level || level->girl.empty()) return;
  const engine::TemplateRef girl = engine::TemplateRegistry::Get().Find(level->girl);
  if (!girl) {
    engine::Log::Error("Level " + level->levelName + ": no girl template \"" + level->girl + "\"");
    return;
  }
  const std::vector<LevelInteractObjects::SpawnPoint> at =
      LevelInteractObjects::ResolvePoints({level->girlPoint}, *args->dungeonGridModel);
  // A point that resolves to no place leaves placed_ null, and placed() then returns null.
  if (at.empty()) return;
  placed_ = &girl->Instantiate(at.front().position, at.front().rotation);
}

}  // namespace dungeon
