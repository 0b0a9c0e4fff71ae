/*
 * Checks what the run's progress save keeps, drops and forgets, working on the device settings of
 * one client. Most tests write through `LevelProgressSave` and read back, while some put a raw
 * string into the settings to fix how stored text is parsed. Whether a write is accepted depends
 * on state outside the save: the game mode, the end panel's flag and a pending scene change. The
 * last test covers a one-time trigger, which runs only on the master client.
 */
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "engine/GameObject.h"
#include "src/hud/EndGamePanel.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/TestWorld.h"

namespace {

using run::LevelProgressSave;

// Gives each test its own world and makes its first client current, since the static save calls
// take no client argument.
class SaveTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(SaveTest, ResetLeavesNoRunEvenFromATimeModeAndForgetsThePerks) {
  LevelProgressSave::SaveHeroPerk("a");
  LevelProgressSave::SaveHeroPerk("b");
  EXPECT_EQ(LevelProgressSave::LoadHeroPerks(), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(LevelProgressSave::IsSaveExists());
  // The mode is switched in the middle of a saved run. The health write is then ignored, and -1 is
  // what loading gives when none is stored. `ResetSaves` must still work in this mode.
  run::GameModeController::SetTimeMode();
  LevelProgressSave::SaveHealth(10, 20);  // dropped outside the dungeon modes
  EXPECT_EQ(LevelProgressSave::LoadHealth(), -1);
  LevelProgressSave::ResetSaves();
  EXPECT_FALSE(LevelProgressSave::IsSaveExists());
  run::GameModeController::SetAdventureMode();
  LevelProgressSave::SaveHeroPerk("c");
  // Had the reset kept the old perks, this would read a, b, c.
  EXPECT_EQ(LevelProgressSave::LoadHeroPerks(), (std::vector<std::string>{"c"}));
  // From here on the values are the defaults of a run that has stored nothing for them: level 1,
  // 450 maximum health, revive state 1, an active reroll button and no position.
  EXPECT_EQ(LevelProgressSave::LoadHeroLevel(), 1);
  EXPECT_EQ(LevelProgressSave::LoadMaxHealth(), 450);
  EXPECT_EQ(LevelProgressSave::GetReviveState(), 1);
  EXPECT_TRUE(LevelProgressSave::IsRerollButtonActive());
  engine::Vector3 p;
  EXPECT_FALSE(LevelProgressSave::LoadHeroPosition(p));
}

TEST_F(SaveTest, ChestsAndOresKeepTheirStateAtEveryPoint) {
  // Point 0 is listed twice with different states on purpose: entries are kept in order and are
  // not merged by point.
  LevelProgressSave::SaveLevelChests({{0, false}, {3, true}, {0, true}});
  const auto chests = LevelProgressSave::LoadLevelChests();
  ASSERT_EQ(chests.size(), 3u);
  EXPECT_FALSE(chests[0].opened);
  EXPECT_EQ(chests[0].point, 0);
  EXPECT_TRUE(chests[1].opened);
  EXPECT_EQ(chests[1].point, 3);
  EXPECT_TRUE(chests[2].opened);
  LevelProgressSave::SaveGoldOres({{0, 2, true}, {1, 0, false}});
  const auto ores = LevelProgressSave::LoadGoldOres();
  ASSERT_EQ(ores.size(), 2u);
  EXPECT_TRUE(ores[0].isGoldOre);
  EXPECT_EQ(ores[0].value, 2);
  EXPECT_FALSE(ores[1].isGoldOre);
  // A two-part entry reads as a gold ore, so 4:2 is one at point 4. A third part of 0 makes 5:1:0
  // an ordinary ore, and x:1 is skipped because its point isn't a number.
  engine::DeviceSettings::SetString("GoldOres", "4:2,x:1,5:1:0");
  const auto read = LevelProgressSave::LoadGoldOres();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].point, 4);
  EXPECT_TRUE(read[0].isGoldOre);
  EXPECT_FALSE(read[1].isGoldOre);
}

// Saves written before the point:state form hold bare numbers: n >= 1 a closed chest at n, n <= 0
// an opened one at -n. Both forms read side by side; anything else is skipped.
TEST_F(SaveTest, OlderChestEntriesStillReadBesideTheNewForm) {
  // Three of the eight entries are dropped: x is no number, 3:7 has a state other than 0 or 1, and
  // -1:0 has a negative point. A minus sign means "opened" only in the bare form, so -5 is read
  // and -1:0 is not. A bare 0 is an opened chest at point 0.
  engine::DeviceSettings::SetString("LevelChests", "5,-5,0,2:0,x,3:7,-1:0,4:1");
  const auto chests = LevelProgressSave::LoadLevelChests();
  const std::vector<std::pair<int, bool>> expected{{5, false}, {5, true}, {0, true}, {2, false}, {4, true}};
  ASSERT_EQ(chests.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(chests[i].point, expected[i].first) << i;
    EXPECT_EQ(chests[i].opened, expected[i].second) << i;
  }
}

TEST_F(SaveTest, TheEndPanelStopsRunWritesButNotTheMarkers) {
  // While this flag is set the position write is dropped, yet the dead state still goes through.
  hud::EndGamePanel::SetEndGame(true);
  LevelProgressSave::SaveHeroPosition(1, 2, 3);
  LevelProgressSave::SaveDeadState(true);
  engine::Vector3 p;
  EXPECT_FALSE(LevelProgressSave::LoadHeroPosition(p));
  EXPECT_EQ(LevelProgressSave::GetDeadState(), 1);
  hud::EndGamePanel::SetEndGame(false);
  LevelProgressSave::SaveHeroPosition(1, 2.5f, 3);
  ASSERT_TRUE(LevelProgressSave::LoadHeroPosition(p));
  EXPECT_EQ(p, engine::Vector3(1, 2.5f, 3));
  // The third coordinate is missing, so the stored position is refused as a whole.
  engine::DeviceSettings::SetString("SavedPosition", "1|2|");
  EXPECT_FALSE(LevelProgressSave::LoadHeroPosition(p));
}

// The hero still moves while the run leaves for the next scene: what it saves then would place it in
// that scene where it left this one.
TEST_F(SaveTest, APositionClearedForTheNextSceneIsNotSavedAgainUntilThatSceneReadsIt) {
  LevelProgressSave::SaveHeroPosition(296, 0, 192);
  // Besides clearing the stored position, this holds back later saves, so the 296.5 written next
  // is lost.
  LevelProgressSave::ResetHeroPosition();
  LevelProgressSave::SaveHeroPosition(296.5f, 0, 192);
  engine::Vector3 p;
  EXPECT_FALSE(LevelProgressSave::LoadHeroPosition(p)) << "the next scene starts on its spawn point";
  // The load just before found nothing, but it also ended the hold, so this save is stored again.
  LevelProgressSave::SaveHeroPosition(1, 0, 2);
  ASSERT_TRUE(LevelProgressSave::LoadHeroPosition(p));
  EXPECT_EQ(p, engine::Vector3(1, 0, 2));
}

TEST_F(SaveTest, AOnceOnlyTriggerFiresOnceOnTheMaster) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  auto& trigger = engine::GameObject::Create("T").AddComponent<dungeon::Trigger>();
  trigger.SetRunsOneTime(true);
  int calls = 0;
  trigger.Subscribe(dungeon::Trigger::Handler::Bind(&calls, [&calls](const std::int32_t&) { ++calls; }));
  // A refused run must leave the trigger unused. If it were marked as run here, it could no longer
  // fire once this client is master.
  trigger.Run(3);  // not in a room: not the master
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(trigger.alreadyWasRun());
  // Offline mode gives a room without a server. Becoming master may take some frames, so the test
  // waits for it.
  client.set_offlineMode(true);
  client.CreateRoom("offline");
  ASSERT_TRUE(world.RunUntil([&] { return client.isMasterClient(); }, 2.0));
  // the listener taken before this client was master runs now that it is
  trigger.Run(3);
  // The first of the two runs marks the trigger, so this one is ignored and the count stays at 1.
  trigger.Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(trigger.alreadyWasRun());
}

}  // namespace
