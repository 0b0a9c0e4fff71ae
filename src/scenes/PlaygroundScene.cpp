/*
 * Assembles the playground in order: the floor with its navigation mesh, the hero's start, the
 * boss room with its lists, and last the level object, which is handed the room's spawner and the
 * label's text. A failed navigation mesh or an absent boss list is logged and the build carries
 * on.
 */
#include "src/scenes/PlaygroundScene.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/EliteMobsList.h"
#include "src/devtools/playground/PlaygroundLevel.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/scenes/RunScenes.h"

namespace scenes {

namespace {
constexpr float kFloorSide = 90.0f;
// Test packs come up to 20 units round the hero: clear of the boss room's 20.
constexpr engine::Vector3 kHeroStart{0.0f, 0.0f, -20.0f};
// 42 units from the hero's start: 20 for the packs and 20 for the room leave 2 to spare. The
// room's far side, at 42, still fits the floor, whose edge is at 45.
constexpr engine::Vector3 kBossRoom{0.0f, 0.0f, 22.0f};
constexpr const char* kFirstBosses = "World0Bosses";
}  // namespace

void BuildPlaygroundLevel(engine::GameObject& heroStart, engine::Transform* hudSafeArea) {
  BuildWalledRoom("PlaygroundFloor", kFloorSide);
  engine::NavMeshGeometry geometry;
  // Uses the same side as the walled room, so the walkable area and the visible floor stay in
  // step.
  geometry.AddFloor(engine::Vector3(0), engine::Vector2(kFloorSide, kFloorSide));
  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(std::move(geometry));
  if (!surface.BuildNavMesh()) engine::Log::Error("Playground: no navigation mesh");
  heroStart.transform().set_position(kHeroStart);

  engine::GameObject& arena = engine::GameObject::Create("BossRoom");
  // Placed before Build, so the arena is built where it will stand.
  arena.transform().set_position(kBossRoom);
  mobskills::BossArena::Build(arena);
  // Relies on Build having put the spawner on this same object.
  auto* bossSpawner = arena.GetComponent<mobskills::BossSpawner>();
  if (const core::BossList* bosses = core::BossLists::Get().Find(kFirstBosses)) {
    bossSpawner->SetBossList(*bosses);
  } else {
    engine::Log::Error(std::string("Playground: no boss list \"") + kFirstBosses + "\"; the room waits for a chosen boss");
  }
  bossSpawner->SetEliteMobs(core::EliteMobsList::Get().mobs);

  engine::GameObject* label = engine::Layouts::Instantiate("PlaygroundDifficult", hudSafeArea);
  // Without the label or its text the level is still set up, with a null text.
  engine::Transform* text = label ? engine::Layouts::Find(label, "Text") : nullptr;
  auto& level = engine::GameObject::Create("PlaygroundLevel").AddComponent<devtools::PlaygroundLevel>();
  level.Setup(bossSpawner, text ? text->GetComponent<engine::LocalizedText>() : nullptr);
}

}  // namespace scenes
