/*
 * Follows each room theme named in the level maps to the props it places and the pieces they break
 * into. A theme gives the name of its props' world, that name gives the barrel and crate
 * templates, and each of those names its break sound and broken version. Themes are registered as
 * they are met, and the templates are instantiated to inspect their components. The fall volume is
 * checked separately at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/props/BrokenObject.h"
#include "src/dungeon/props/DesintegratorController.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/dungeon/props/PropTemplates.h"
#include "src/dungeon/props/RoomProps.h"
#include "src/settings/UiSounds.h"
#include "tests/support/TestWorld.h"

namespace {

// Serves both as the number of level map files read, LevelMap0 to LevelMap7, and as the number of
// different prop worlds they must lead to.
constexpr int kPropWorldCount = 8;

// Every world's room themes place a barrel and a crate that break into loose pieces with a sound
// of the catalogue.
TEST(LevelPropsData, EveryWorldsRoomThemesPlaceBreakablePropsWithBrokenVersionsAndSounds) {
  testing_support::TestWorld world;
  // A failed ASSERT inside the lambda returns from the lambda only; nothing follows this call, so
  // the test still ends there.
  world.In(0, [] {
    std::set<std::string> sounds;
    for (const engine::AudioItem& item : engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items) sounds.insert(item.name);
    auto& templates = engine::TemplateRegistry::Get();
    std::set<std::string> worlds;
    for (int map = 0; map < kPropWorldCount; ++map) {
      const auto& levels = engine::DataAssets::Load<core::LevelMap>("levels/LevelMap" + std::to_string(map) + ".json");
      for (const core::LevelDefinition& level : levels.levelDefinitions) {
        for (const std::string& theme : level.dungeonThemes) {
          SCOPED_TRACE(theme);
          const std::string name = dungeon::PropTemplates::WorldOfTheme(theme);
          ASSERT_FALSE(name.empty()) << "a room theme of no world's props";
          worlds.insert(name);
          // Must come before the lookups of the theme and of its props. A theme used by several
          // levels is registered again each time it is met.
          dungeon::PropTemplates::RegisterTheme(theme);
          engine::TemplateRef dressing = templates.Find(theme);
          ASSERT_TRUE(dressing);
          engine::GameObject& dressed = dressing->Instantiate();
          ASSERT_TRUE(dressed.GetComponent<dungeon::RoomProps>());
          for (const std::string& prop : {dungeon::PropTemplates::Barrel(name), dungeon::PropTemplates::Crate(name)}) {
            SCOPED_TRACE(prop);
            engine::TemplateRef made = templates.Find(prop);
            ASSERT_TRUE(made);
            auto* breakable = made->Instantiate().GetComponent<dungeon::DestroyableObject>();
            ASSERT_TRUE(breakable);
            EXPECT_TRUE(sounds.contains(breakable->breakSound()));
            // The broken version is a template of its own, found by the name the intact prop
            // carries.
            engine::TemplateRef broken = templates.Find(breakable->brokenVersion());
            ASSERT_TRUE(broken);
            engine::GameObject& pieces = broken->Instantiate();
            EXPECT_TRUE(pieces.GetComponent<dungeon::BrokenObject>());
            std::vector<engine::Rigidbody*> bodies;
            pieces.GetComponentsInChildren(bodies);
            // Without a body the layer loop below would pass on nothing.
            ASSERT_FALSE(bodies.empty());
            for (const engine::Rigidbody* body : bodies) EXPECT_EQ(body->gameObject().layer(), engine::PhysicsLayers::Pieces);
          }
        }
      }
    }
    // The set keeps each name once, so two maps sharing one world's props would leave fewer than
    // eight.
    EXPECT_EQ(static_cast<int>(worlds.size()), kPropWorldCount) << "each world its own props";
    dungeon::PropTemplates::RegisterFallVolume();
    engine::TemplateRef fall = templates.Find(dungeon::DesintegratorController::kTemplate);
    ASSERT_TRUE(fall);
    EXPECT_TRUE(fall->Instantiate().GetComponent<dungeon::DesintegratorController>());
  });
}

}  // namespace
