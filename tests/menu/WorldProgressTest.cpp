/*
 * Runs the menu's progress bar and its reward tooltip over a LevelRewardsController with a table
 * of two worlds and six rewards. Build fills the store, starts the pass, has it build its track
 * when asked, and only then makes the two panels. The stored task entries decide which reward is
 * current, and events on the global bus move things on: tokens that have flown open the tooltip, a
 * collected reward advances the pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/RewardTooltip.h"
#include "src/ui/menu/WorldProgress.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using core::GlobalEventManager;
using TaskType = core::Task::TaskType;

core::ProgressReward Reward(int ID, TaskType task, core::ProgressRewardType type = core::ProgressRewardType::resource) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.task.taskType = task;
  reward.task.bossNumber = ID;
  return reward;
}

core::WorldReward World(std::vector<core::ProgressReward> rewards) {
  core::WorldReward world;
  world.rewards = std::move(rewards);
  // One default premium entry per reward. The size comes from world.rewards because the parameter
  // has already been moved from.
  world.premiumRewards.resize(world.rewards.size());
  return world;
}

// World 0: 1 no task, then bosses 2 and 3 (numbers 1 and 2). World 1: 4 the new map (number 1),
// then bosses 5 and 6 (numbers 2 and 3).
core::RewardsTable Table() {
  core::WorldReward second = World({Reward(4, TaskType::killBoss, core::ProgressRewardType::newMap),
                                    Reward(5, TaskType::killBoss), Reward(6, TaskType::killBoss)});
  second.rewards[0].worldNum = 1;
  return core::RewardsTable({World({Reward(1, TaskType::empty), Reward(2, TaskType::killBoss), Reward(3, TaskType::killBoss)}),
                             second});
}

// Writes one entry per pair, so {5, 0} becomes CompleteRewardTask_5 = 0. In these tests 1 stands
// for a collected reward, 0 for one that waits to be collected, and a missing entry for a task
// still to be done.
engine::Json Keys(std::vector<std::pair<int, int>> keys) {
  engine::Json prefs = engine::Json::object();
  for (const auto& [ID, value] : keys) prefs["CompleteRewardTask_" + std::to_string(ID)] = value;
  return prefs;
}

// The menu's bar and its tooltip over a progress pass built from the stored tasks.
struct WorldProgressFixture : ::testing::Test {
  WorldProgressFixture() {
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    run::GameModeController::SetAdventureMode();
  }
  // A pass of its own each time: the track is built once per controller.
  void Build(bool loaded, engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    // Without this event the pass has no track, which is the first case of the bar test. It goes
    // out before the bar exists, so the bar has to pick up a finished track when it starts.
    if (loaded) GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    progress = &testing_support::InstantiatePanel<ui::WorldProgress>("WorldProgress");
    tooltip = &testing_support::InstantiatePanel<shop::RewardTooltip>(
        "RewardTooltip", engine::Layouts::Find(&progress->gameObject(), "tooltipPlace"));
    progress->set_getRewardTooltip(tooltip);
    world.Step();
  }
  static void TokensFlown() { GlobalEventManager::Get().GetEvent<shop::TokenAnimationEndEvent>().Publish(); }
  float fill() const { return progress->progressBar()->fillAmount(); }
  bool marked() const { return progress->rewardBg()->activeSelf(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // The pass gets this table by address, so it is a member of the fixture and not a local of
  // Build.
  core::RewardsTable table = Table();
  progression::LevelRewardsController* pass = nullptr;
  ui::WorldProgress* progress = nullptr;
  shop::RewardTooltip* tooltip = nullptr;
};

TEST_F(WorldProgressFixture, TheBarMovesAQuarterPerRewardNumber) {
  struct Case {
    const char* name;
    bool loaded;
    engine::Json prefs;
    float fill;
    bool marked;
  };
  // Reward 5 is number 2 in its world. Waiting to be collected it counts in full, 2 × 0.25 = 0.5;
  // while its task is still open only number 1 counts, 0.25. With nothing left to collect the bar
  // is full, although the last reward is number 3.
  const Case cases[] = {
      {"the track not built yet", false, Keys({}), 0.0f, false},
      {"the world's second reward to collect", true, Keys({{2, 1}, {3, 1}, {4, 1}, {5, 0}}), 0.5f, true},
      {"the world's second reward next", true, Keys({{2, 1}, {3, 1}, {4, 1}}), 0.25f, false},
      {"every reward collected", true, Keys({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}), 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.loaded, c.prefs);
    EXPECT_FLOAT_EQ(fill(), c.fill);
    EXPECT_EQ(marked(), c.marked);
    EXPECT_FALSE(tooltip->isShown());
    // The old bar and pass go before the next Build, so that the next row's events do not meet two
    // of them.
    engine::Destroy(progress->gameObject());
    engine::Destroy(pass->gameObject());
    world.Step();
  }
}

// The tooltip pops for a reward to collect only half a second after the pass's tokens have flown.
TEST_F(WorldProgressFixture, TheTooltipWaitsForTheTokensFlight) {
  Build(true, Keys({{2, 1}, {3, 1}, {4, 1}, {5, 0}}));
  world.RunFor(2.0);
  EXPECT_FALSE(tooltip->isShown());
  TokensFlown();
  // 0.4 seconds fall short of the half second and the further 0.2 pass it, which pins the delay
  // between the two checks.
  world.RunFor(0.4);
  EXPECT_FALSE(tooltip->isShown());
  world.RunFor(0.2);
  EXPECT_TRUE(tooltip->isShown());
  engine::Transform* chest = engine::Layouts::Find(&tooltip->gameObject(), "next/animation/tooltip/chest");
  EXPECT_TRUE(chest->gameObject().activeSelf());
  EXPECT_EQ(tooltip->iconRect()->gameObject().name(), "smallChest");
}

// A new world to collect shows its progress, but neither the mark nor the tooltip.
TEST_F(WorldProgressFixture, ANewWorldToCollectHasNoMarkNorTooltip) {
  // Rewards 3 and 4 both wait, so the pass stands at 3, the last of world 0. Collecting it moves
  // the pass to 4, the new map, which is number 1 in its world and fills 0.25.
  Build(true, Keys({{2, 1}, {3, 0}, {4, 0}}));
  TokensFlown();
  world.RunFor(0.6);
  ASSERT_TRUE(tooltip->isShown());  // the first world's last boss
  GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(table.GetReward(3));
  EXPECT_EQ(pass->GetCurrentReward(), table.GetReward(4));
  EXPECT_FLOAT_EQ(fill(), 0.25f);
  EXPECT_FALSE(marked());
  // Twice the tooltip's delay, so a late pop would still be seen.
  world.RunFor(1.0);
  EXPECT_FALSE(tooltip->isShown());
}

}  // namespace
