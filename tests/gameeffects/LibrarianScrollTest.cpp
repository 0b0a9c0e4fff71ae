#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/ScrollOfLibrarianEffect.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace effects_tests {
namespace {

// The scroll's choice count is read from its data, one by default; a scene without the librarian
// panel logs it and asks nothing.
TEST(LibrarianScroll, TheChoiceCountIsReadAndASceneWithoutThePanelLogsIt) {
  const engine::Json json = engine::Json::parse(R"({"effects": [
      {"name": "Twice", "kind": "ScrollOfLibrarianEffect", "initCount": 2},
      {"name": "Once", "kind": "ScrollOfLibrarianEffect"}], "buffs": []})");
  const auto read = engine::DataReader(json, "e.json").As<effects::GameEffects>();
  const auto* twice = dynamic_cast<const effects::ScrollOfLibrarianEffect*>(read.Find("Twice"));
  const auto* once = dynamic_cast<const effects::ScrollOfLibrarianEffect*>(read.Find("Once"));
  ASSERT_TRUE(twice && once);
  EXPECT_EQ(once->initCount, 1);
  EXPECT_EQ(twice->initCount, 2);

  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  {
    testing_support::LogLines log;
    twice->Apply(hero, nullptr, nullptr, {});
    EXPECT_TRUE(log.Has("no librarian panel"));
  }
}

}  // namespace
}  // namespace effects_tests
