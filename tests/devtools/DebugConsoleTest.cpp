/*
 * Runs the developer actions by name through DebugConsole and checks what they change, such as the
 * world number, currencies, hero model, tutorial and device settings. LunarConsoleCallbacks puts
 * the actions into the console when it is created with the developer setting on, so the setting
 * has to come first. Register does both on a store with a passed tutorial, while the run-level
 * test lets the scene bring the component. The last test covers the console's own register, run
 * and show calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/DebugConsole.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/HeroModels.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/devtools/console/LunarConsoleCallbacks.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/KeysController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/progression/WorldsData.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/Tokens.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using services::DebugConsole;

bool Listed(const std::string& name) {
  const std::vector<std::string> names = DebugConsole::Get().actionNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct DebugConsoleActions : ::testing::Test {
  // The setting on and the scene's actions registered, on a store whose tutorial is passed.
  void Register() {
    testing_support::LoadStore("a", {{"TutorialPassed", 1}});
    // Must come before the component is created: with the setting off it registers nothing, and
    // RunAction would then find no action.
    devtools::DeveloperSetting::SetOn(true);
    callbacks = &engine::GameObject::Create("Callbacks").AddComponent<devtools::LunarConsoleCallbacks>();
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  devtools::LunarConsoleCallbacks* callbacks = nullptr;
};

TEST_F(DebugConsoleActions, TheActionsAreListedOnlyWhileTheDeveloperSettingIsOnAndGoWithTheScene) {
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  engine::GameObject::Create("Off").AddComponent<devtools::LunarConsoleCallbacks>();
  // The component exists by now but was created with the setting off, so no action is listed.
  EXPECT_TRUE(DebugConsole::Get().actionNames().empty());
  devtools::DeveloperSetting::SetOn(true);
  engine::GameObject& on = engine::GameObject::Create("On");
  on.AddComponent<devtools::LunarConsoleCallbacks>();
  for (const char* name : {"NextLevel", "TestChangeMasterOn", "GetMaster", "AddSimpleTokens", "AddAccountExp",
                           "ShowMobsInRoom", "SetRareModel", "ResetPlayerPrefs", "PassTutor"}) {
    EXPECT_TRUE(Listed(name)) << name;
  }
  EXPECT_FALSE(DebugConsole::Get().RunAction("Unknown"));
  engine::Destroy(on);
  // The list is read after a step, so that the destruction has taken effect.
  world.Step();
  EXPECT_TRUE(DebugConsole::Get().actionNames().empty());
}

// The world number walks by one and stays within 0 to 7.
TEST_F(DebugConsoleActions, NextLevelStopsAt7AndPrevLevelAt0) {
  Register();
  // Starts one below the top: 6 goes to 7, and the second call leaves it at 7. Further down, 1
  // goes to 0 and stays there.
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

TEST_F(DebugConsoleActions, TheGrantsAddTheirAmountsOnce) {
  Register();
  struct Row {
    const char* action;
    // Read before and after the action, so the row states the amount added, whatever the store
    // held at the start.
    std::function<std::int64_t()> read;
    std::int64_t added;
  };
  const Row rows[] = {
      {"GetGold", [] { return shop::Gold::GetCurrentGold(); }, 10000},
      {"AddCrytals", [] { return std::int64_t{shop::Crystals::GetEarnedCrystals()}; }, 10000},
      {"AddKey", [] { return std::int64_t{player::KeysController::GetAllKeys()}; }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    const std::int64_t before = row.read();
    ASSERT_TRUE(DebugConsole::Get().RunAction(row.action));
    EXPECT_EQ(row.read() - before, row.added);
  }
}

TEST_F(DebugConsoleActions, TheModelActionsStoreTheirModelNames) {
  Register();
  struct Row {
    const char* action;
    const char* model;
  };
  for (const Row row : {Row{"SetCommonModel", "common 1"}, Row{"SetRareModel", "rare 1"}, Row{"SetDefaultModel", "no costume"}}) {
    DebugConsole::Get().RunAction(row.action);
    EXPECT_EQ(core::HeroModels::GetModelName(), row.model) << row.action;
  }
}

// Without a hero or a mob registry the actions that need one do nothing, and make nothing.
TEST_F(DebugConsoleActions, ActionsWithoutTheirTargetDoNothing) {
  Register();
  testing_support::LogLines log;
  for (const char* name : {"SetDamage", "ImmortalOn", "ImmortalOff", "GetAccountExperience", "ShowMobsInRoom",
                           "AddAccountExp", "AddEnergy", "GetMaster", "Ping"}) {
    // True means that the action was found, not that it had an effect; the checks after the loop
    // look at the effects.
    EXPECT_TRUE(DebugConsole::Get().RunAction(name)) << name;
  }
  // ShowMobsInRoom needs a mob registry and must not create one by asking for it.
  EXPECT_TRUE(engine::FindObjectsOfType<mobs::RoomMobsManager>().empty());
  EXPECT_TRUE(log.Has("AddAccountExp is not available"));
  EXPECT_TRUE(log.Has("AddEnergy is not available"));
}

// The skip runs the developer panel's: a passed tutorial is left alone, and without the panel
// nothing happens either.
TEST_F(DebugConsoleActions, PassTutorChangesNothingOnAPassedAccount) {
  Register();
  testing_support::LogLines log;
  // A mark for the check below: a skip that runs leaves 5 tokens, as the end of this test shows,
  // so a 9 still there proves that it did not run.
  shop::Tokens::SaveSimpleTokensGetted(9);
  DebugConsole::Get().RunAction("PassTutor");
  EXPECT_TRUE(log.Has("PassTutor is not available"));
  engine::GameObject::Create("Cheats").AddComponent<devtools::CheatPanel>();
  DebugConsole::Get().RunAction("PassTutor");
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 9);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("TutorialPassed"), 1);

  // The second store has the tutorial open. With the panel from above still in place, the same
  // action now sets TutorialPassed to 1 and leaves 5 tokens.
  testing_support::LoadStore("b", {{"TutorialPassed", 0}});
  DebugConsole::Get().RunAction("PassTutor");
  EXPECT_EQ(backend::NetworkPrefs::GetInt("TutorialPassed"), 1);
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 5);
}

// The run scene holds the actions while the setting is on. Offline this client is the room's
// master: the marker shows on the hero's bar within a second.
TEST_F(DebugConsoleActions, ShowMasterStarMarksTheMastersHeroBar) {
  // Turned on before the level is entered, as the scene brings the actions only with the setting
  // on. Register is not used, because the component comes with the scene.
  devtools::DeveloperSetting::SetOn(true);
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  ASSERT_NE(devtools::LunarConsoleCallbacks::Get(), nullptr);
  EXPECT_TRUE(Listed("ShowMasterStar"));
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  hud::PlayerHealthBar* bar = hero->GetComponent<player::PlayerHealth>()->GetHPBar();
  ASSERT_TRUE(bar && bar->masterIcon());
  // Longer than the second the marker needs to show, so its absence means that it waits for the
  // action.
  world.RunFor(1.5);
  EXPECT_FALSE(bar->masterIcon()->activeSelf());
  DebugConsole::Get().RunAction("ShowMasterStar");
  world.RunFor(1.1);
  EXPECT_TRUE(bar->masterIcon()->activeSelf());
}

TEST_F(DebugConsoleActions, ResetPlayerPrefsDeletesTheDeviceSettingsAndQuits) {
  Register();
  // Gives the reset something to delete; without a stored key the HasKey check would prove
  // nothing.
  engine::DeviceSettings::SetInt("Keys", 3);
  DebugConsole::Get().RunAction("ResetPlayerPrefs");
  EXPECT_FALSE(engine::DeviceSettings::HasKey("Keys"));
  // Register turned the setting on, so off here means that the reset took it too.
  EXPECT_FALSE(devtools::DeveloperSetting::IsOn());
  EXPECT_TRUE(world.client(0).quitRequested());
}

TEST(DebugConsoleStandIn, ShowIsRememberedAndASecondRegistrationReplacesTheFirstInPlace) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  DebugConsole& console = DebugConsole::Get();
  std::string ran;
  console.RegisterAction("A", [&] { ran += "a"; });
  console.RegisterAction("B", [&] { ran += "b"; });
  console.RegisterAction("A", [&] { ran += "A"; });
  // A keeps its first place in the list although it was registered again last.
  EXPECT_EQ(console.actionNames(), (std::vector<std::string>{"A", "B"}));
  console.RunAction("A");
  // Just the new handler ran: a capital A, with no small a from the one it replaced.
  EXPECT_EQ(ran, "A");
  EXPECT_FALSE(console.isShown());
  console.Show();
  EXPECT_TRUE(console.isShown());
}

}  // namespace
