#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "services/DebugConsole.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/LunarConsoleCallbacks.h"
#include "src/progression/WorldsData.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using services::DebugConsole;

struct DebugConsoleActions : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(DebugConsoleActions, TheActionsAreListedOnlyWhileTheDeveloperSettingIsOn) {
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  engine::GameObject::Create("Off").AddComponent<devtools::LunarConsoleCallbacks>();
  EXPECT_TRUE(DebugConsole::Get().actionNames().empty());
  devtools::DeveloperSetting::SetOn(true);
  engine::GameObject& on = engine::GameObject::Create("On");
  on.AddComponent<devtools::LunarConsoleCallbacks>();
  EXPECT_EQ(DebugConsole::Get().actionNames(),
            (std::vector<std::string>{"NextLevel", "PrevLevel", "SetDamage", "ImmortalOn", "ImmortalOff"}));
  EXPECT_FALSE(DebugConsole::Get().RunAction("Unknown"));
}

// The world number walks by one and stays within 0 to 7.
TEST_F(DebugConsoleActions, NextLevelStopsAt7AndPrevLevelAt0) {
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  devtools::DeveloperSetting::SetOn(true);
  engine::GameObject::Create("Callbacks").AddComponent<devtools::LunarConsoleCallbacks>();
  core::WorldsData::SetWorldNumber(6);
  ASSERT_TRUE(DebugConsole::Get().RunAction("NextLevel"));
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 7);
  DebugConsole::Get().RunAction("NextLevel");
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 7);
  core::WorldsData::SetWorldNumber(1);
  DebugConsole::Get().RunAction("PrevLevel");
  DebugConsole::Get().RunAction("PrevLevel");
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 0);
}

TEST(DebugConsoleStandIn, ShowIsRememberedAndASecondRegistrationReplacesTheFirstInPlace) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  DebugConsole& console = DebugConsole::Get();
  std::string ran;
  console.RegisterAction("A", [&] { ran += "a"; });
  console.RegisterAction("B", [&] { ran += "b"; });
  console.RegisterAction("A", [&] { ran += "A"; });
  EXPECT_EQ(console.actionNames(), (std::vector<std::string>{"A", "B"}));
  console.RunAction("A");
  EXPECT_EQ(ran, "A");
  EXPECT_FALSE(console.isShown());
  console.Show();
  EXPECT_TRUE(console.isShown());
}

}  // namespace
