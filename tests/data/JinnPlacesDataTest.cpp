#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/objects/BoundersSecret.h"
#include "src/progression/WorldsData.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// The jinns stand in the first world's levels, each number once in its world, since a jinn's state is
// saved by its number for the whole run; the level scene makes the jinn and the border secret.
TEST(JinnPlaces, TheFirstWorldsJinnsHaveTheirTemplateAndOwnNumbers) {
  const core::LevelMapBase& base = core::LevelMapBase::Get();
  for (int world = 0; world < core::WorldsData::worldsCount; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    testing_support::TestWorld testWorld;
    engine::ContextScope scope(testWorld.client(0));
    testing_support::LoadStore("a");
    core::WorldsData::SetWorldNumber(world);
    dungeon::DungeonScene::RegisterTemplates();
    for (const char* name : {dungeon::LevelJinns::kJinnTemplate, dungeon::BoundersSecret::kTemplate}) {
      const engine::TemplateRef made = engine::TemplateRegistry::Get().Find(name);
      ASSERT_NE(made, nullptr) << name;
      engine::GameObject& go = made->Instantiate();
      EXPECT_TRUE(go.GetComponentInChildren<dungeon::Angel>() || go.GetComponentInChildren<dungeon::BoundersSecret>()) << name;
    }
    std::set<int> numbers;
    std::size_t jinns = 0;
    for (const core::LevelDefinition& level : base.Find(world)->levelDefinitions) {
      for (const core::InteractPoint& point : level.jinnPoints) {
        ++jinns;
        EXPECT_TRUE(numbers.insert(point.number).second) << level.levelName << ": jinn " << point.number << " twice";
        EXPECT_GE(point.number, 0) << level.levelName;
      }
    }
    if (world == 0) EXPECT_GE(jinns, 2u) << "the first world's rooms hold its jinns";
  }
}

}  // namespace
