/*
 * Checks which world tasks the progress panel lists, which of them it shows, and in which runs it
 * shows any. The store is loaded with records of finished tasks, the panel is created and given a
 * small rewards table, and one step lets it build its lines before the tests read their IDs. Later
 * changes reach the panel through global events, for a completed task and for the map opening or
 * closing, and must show without another step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/MapEvents.h"
#include "src/hud/ObjectivesSlide.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/ProgressPanel.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldReward.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::ProgressPanel;
using TaskType = core::Task::TaskType;

// Builds one world's rewards in the order given. They share one task type, so the tests tell them
// apart by ID alone.
core::WorldReward World(std::vector<int> IDs) {
  core::WorldReward world;
  for (int ID : IDs) {
    core::ProgressReward reward;
    reward.ID = ID;
    reward.task.taskType = TaskType::heroLevel;
    world.rewards.push_back(reward);
  }
  return world;
}

// The store key under which a finished task is recorded. The key's presence is what counts, not
// the value stored.
std::string DoneKey(int ID) { return core::RewardsTable::GetPrefix() + std::to_string(ID); }

// The second world is the newest: its tasks start at ID 6; its first entry (5) is below that, and
// the next world's entries follow on.
struct WorldTasks : ::testing::Test {
  // Takes the store by value so it can add the world and level to the caller's records. World
  // numbers count from 0, so 1 is the second world. The table has to be set before the step, in
  // which the panel first runs.
  ProgressPanel& Open(engine::Json store) {
    store["WorldNumber"] = 1;
    store["CurrentLevelNumber"] = 1;
    testing_support::LoadStore("a", std::move(store));
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    ProgressPanel& panel = testing_support::InstantiatePanel<ProgressPanel>("ProgressPanel");
    panel.set_rewardsTable(table);
    world.Step();
    return panel;
  }
  // The lines' IDs as shown, a finished one marked with "+".
  static std::vector<std::string> Shown(const ProgressPanel& panel) {
    std::vector<std::string> shown;
    for (const hud::ProgressItem* line : panel.tasks()) {
      // Asks for activity in the hierarchy, so lines under a hidden parent count as not shown even
      // if they are active themselves.
      if (line->gameObject().activeInHierarchy()) shown.push_back((line->IsFinished() ? "+" : "") + std::to_string(line->GetID()));
    }
    return shown;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::RewardsTable table{{World({1, 2, 3, 4, 7}), World({5, 6, 8, 9}), World({10, 11, 12})}};
};

TEST(WorldTaskList, FromTheNewestWorldsEntryEveryRewardOfItsFirstIDOnInTableOrder) {
  const core::RewardsTable table{{World({1, 2, 3, 4, 7}), World({5, 6, 8, 9}), World({10, 11, 12})}};
  struct Case {
    int world;
    std::vector<int> IDs;
  };
  // World 1 skips its entry 5 and starts at 6. ID 7 is left out although it is larger, because it
  // stands in the earlier world, and the order is the table's. World 3 lies past the end of the
  // table and gives an empty list.
  for (const Case& c : {Case{0, {1, 2, 3, 4, 7, 5, 6, 8, 9, 10, 11, 12}}, Case{1, {6, 8, 9, 10, 11, 12}},
                        Case{2, {11, 12}}, Case{3, {}}}) {
    std::vector<int> IDs;
    for (const core::ProgressReward& reward : ProgressPanel::WorldTasks(table, c.world)) IDs.push_back(reward.ID);
    EXPECT_EQ(IDs, c.IDs) << "world " << c.world;
  }
}

TEST_F(WorldTasks, FiveLinesFromTheAuthoredTermsCheckedByTheirRecordsWhateverTheValue) {
  testing_support::LogLines log;
  // The values 0 and "no" both mark their task as done. Task 12 is recorded too, but the five
  // lines run out at 11.
  ProgressPanel& panel = Open({{DoneKey(6), 0}, {DoneKey(8), "no"}, {DoneKey(12), 1}});
  ASSERT_EQ(panel.tasks().size(), 5u);
  std::vector<int> IDs;
  for (const hud::ProgressItem* line : panel.tasks()) IDs.push_back(line->GetID());
  EXPECT_EQ(IDs, (std::vector<int>{6, 8, 9, 10, 11}));
  EXPECT_EQ(panel.tasks()[0]->description(), "ENTER THE NEW WORLD");
  EXPECT_EQ(panel.tasks()[4]->description(), "DEFEAT THE WORLD'S BOSS");
  EXPECT_TRUE(panel.isShown());
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+8", "9"})) << "the current task and the one before it";
  EXPECT_TRUE(log.Has("not found progress item with id: 12")) << "a later world's record has no line";
  EXPECT_FALSE(log.Has("with id: 6"));

  // The pass records the next task: the list moves on at once.
  backend::NetworkPrefs::SetInt(DoneKey(9), 1);
  // The record is written before the event goes out, so the panel finds task 9 done when it
  // handles the event.
  core::GlobalEventManager::Get().GetEvent<progression::OnTaskCompleteEvent>().Publish(DoneKey(9));
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+9", "10"}));
}

TEST_F(WorldTasks, AllDoneShowsTheLastLineAndTheFullMapEveryOne) {
  // With each of the five lines recorded there is no current task left, and the panel falls back
  // to the last line.
  ProgressPanel& panel = Open({{DoneKey(6), 1}, {DoneKey(8), 1}, {DoneKey(9), 1}, {DoneKey(10), 1}, {DoneKey(11), 1}});
  EXPECT_TRUE(panel.IsAllDone());
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+11"}));
  core::GlobalEventManager::Get().GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_EQ(Shown(panel).size(), 5u);
  core::GlobalEventManager::Get().GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+11"}));
  EXPECT_EQ(panel.content()->anchoredPosition().y, hud::ObjectivesSlide::kOpenY);
}

// Tasks count only in a full-reward run outside hard mode; with no quest either, nothing shows.
TEST_F(WorldTasks, AHardRunOrOneOfReducedRewardsShowsNoTasks) {
  struct Case {
    const char* what;
    run::GameModeType mode;
    int percent;
    bool shown;
  };
  // The second and third cases each differ from the first in one condition, the mode or the
  // percentage, so each is shown to hide the tasks by itself.
  for (const Case& c : {Case{"adventure", run::GameModeType::adventure, 100, true},
                        Case{"hard", run::GameModeType::hard, 100, false},
                        Case{"reduced rewards", run::GameModeType::adventure, 80, false}}) {
    testing_support::LoadStore("a", {{"WorldNumber", 1}, {"LevelRewardPercent", c.percent}});
    run::GameModeController::set_gameMode(c.mode);
    ProgressPanel& panel = testing_support::InstantiatePanel<ProgressPanel>("ProgressPanel");
    panel.set_rewardsTable(table);
    world.Step();
    EXPECT_EQ(panel.isShown(), c.shown) << c.what;
    EXPECT_EQ(!Shown(panel).empty(), c.shown) << c.what;
    // The step lets the destruction finish, so the old panel is gone before the next case loads
    // its store and makes a new one.
    engine::Destroy(panel.gameObject());
    world.Step();
  }
}

}  // namespace
