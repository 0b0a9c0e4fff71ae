/*
 * Drives the run's objectives panel through published events (level-ups, boss kills, closed jinn
 * windows, the full map) and reads back its lines, its banner and the stored flags. The fixture
 * prepares a store and a game mode; Open then builds banner and panel, hands over the rewards and
 * runs the world briefly before a test acts. Level and jinn progress is checked in DeviceSettings,
 * boss progress in NetworkPrefs, under keys made of a world index and an objective's position.
 * Banner and slide checks rest on simulated time, so the world must run between an event and its
 * visible result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/EndTaskPanel.h"
#include "src/hud/MapEvents.h"
#include "src/hud/ObjectivesSlide.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/mobskills/BossEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameModeController.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/widgets/BannerSlide.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::EndTaskPanel;
using hud::ProgressPanelTutorial;
using TaskType = core::Task::TaskType;

core::ProgressReward Objective(int ID, TaskType type, int value, std::string condition) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.task.taskType = type;
  reward.task.condition = std::move(condition);
  if (type == TaskType::killBoss) {
    reward.task.bossNumber = value;
  } else {
    reward.task.value = value;
  }
  return reward;
}

// Second world, its newest: reach level 3, reach level 5, kill boss 1.
struct RunObjectives : ::testing::Test {
  // The body runs after the members below are built, so the store is loaded inside client 0's
  // context. Both world numbers are 1, which makes the current world the newest one; the flag keys
  // in the tests start with that same 1.
  RunObjectives() {
    testing_support::LoadStore("a", {{"WorldNumber", 1}, {"CurrentLevelNumber", 1}});
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
  }
  // Both level objectives are written with a 4, and the panel shows them as "Reach level 3" and
  // "Reach level 5" because the 4 gives way to each objective's own value.
  ProgressPanelTutorial& Open(std::vector<core::ProgressReward> rewards = {Objective(11, TaskType::heroLevel, 3, "Reach level 4"),
                                                                          Objective(12, TaskType::heroLevel, 5, "Reach level 4"),
                                                                          Objective(13, TaskType::killBoss, 1, "Kill the boss")}) {
    banner = &testing_support::InstantiatePanel<EndTaskPanel>("EndTaskPanel");
    ProgressPanelTutorial& panel = testing_support::InstantiatePanel<ProgressPanelTutorial>("ProgressPanelTutorial");
    // The rewards are handed over before the world first runs with this panel, so its first update
    // already has them.
    panel.SetRewards(std::move(rewards));
    world.RunFor(0.1);
    return panel;
  }
  // The payload is the number of the jinn whose window closed; it is matched against the value of
  // a findJinn objective.
  static void CloseJinn(int payload) {
    core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(payload);
  }
  static void LevelUp(int level) {
    // The event carries a pointer to this local, so it is valid only until Publish returns.
    core::PlayerLevelUpEventArgs args(level);
    core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
  }
  // Presses the panel's button at its path if it shows; false when it does not.
  static bool Press(ProgressPanelTutorial& panel, const std::string& path) {
    engine::Transform* at = panel.transform().Find(path);
    // A button under a hidden parent counts as hidden too, since the whole chain above it has to
    // be active.
    if (!at || !at->gameObject().activeInHierarchy()) return false;
    at->gameObject().GetComponent<engine::Button>()->Press();
    // True means only that the press was made. What the button does comes later, so a caller has
    // to run the world before checking the effect.
    return true;
  }
  static float ListY(const ProgressPanelTutorial& panel) { return panel.content()->anchoredPosition().y; }
  static void KillBoss(int number) { core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Publish(number); }
  // The lines' texts as shown, a finished one marked with "+".
  static std::vector<std::string> Shown(const ProgressPanelTutorial& panel) {
    std::vector<std::string> shown;
    for (const hud::ProgressItem* line : panel.tasks()) {
      // Lines the panel has switched off are skipped, so the result is what a player would read,
      // in the order of tasks().
      if (line->gameObject().activeSelf()) shown.push_back((line->IsFinished() ? "+" : "") + line->description());
    }
    return shown;
  }

  testing_support::TestWorld world;
  // Built from world, so it must stay declared after it; it is also torn down first.
  engine::ContextScope scope{world.client(0)};
  // Null until Open is called, and pointed at the new banner by each further call.
  EndTaskPanel* banner = nullptr;
};

TEST(RunObjectiveText, AHeroLevelObjectiveWritesItsLevelForEveryFourOfItsText) {
  struct Case {
    TaskType type;
    std::string condition;
    std::string shown;
  };
  // With the value 6 each digit 4 is replaced, even inside a larger number: "Level 4 of 14"
  // becomes "Level 6 of 16". A killBoss text keeps its 4.
  const std::vector<Case> cases = {
      {TaskType::heroLevel, "Reach level 4", "Reach level 6"},
      {TaskType::heroLevel, "Level 4 of 14", "Level 6 of 16"},
      {TaskType::killBoss, "Kill 4 bosses", "Kill 4 bosses"},
  };
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressPanelTutorial::ObjectiveText(Objective(1, c.type, 6, c.condition)), c.shown) << c.condition;
  }
  // A localization key is accepted as well. The key holds no 4 itself, so it has to be turned into
  // its text before the level is put in.
  EXPECT_EQ(ProgressPanelTutorial::ObjectiveText(Objective(1, TaskType::heroLevel, 8, "tkObjectiveHeroLevel")),
            "Reach hero level 8");
}

TEST_F(RunObjectives, ALevelUpCompletesOnlyTheFirstMetObjectiveWithItsBannerAndTheListFollows) {
  ProgressPanelTutorial& panel = Open();
  EXPECT_EQ(ProgressPanelTutorial::Get(), &panel);
  EXPECT_TRUE(panel.isShown());
  // Lines past the first unfinished objective stay hidden, so of three only one shows at the
  // start.
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"Reach level 3"}));

  // Level 6 meets both the 3 and the 5, yet only the objective at position 0 is completed and only
  // its flag is written.
  LevelUp(6);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Reach level 3", "Reach level 5"})) << "one objective per level-up";
  EXPECT_EQ(engine::DeviceSettings::GetInt(ProgressPanelTutorial::LevelFlagKey(1, 0)), 1);
  EXPECT_FALSE(engine::DeviceSettings::HasKey(ProgressPanelTutorial::LevelFlagKey(1, 1)));
  // The banner has its text at once, while it is still hidden for the length of its pause.
  EXPECT_EQ(banner->description()->text(), "Reach level 3");
  // The two runs check the pause from both sides: 0.1 seconds before its end the banner is hidden,
  // 0.1 seconds after it the banner shows.
  world.RunFor(EndTaskPanel::kPause - 0.1);
  EXPECT_FALSE(banner->isShown());
  world.RunFor(0.2);
  EXPECT_TRUE(banner->isShown());
  world.RunFor(ui::BannerSlide::kDuration);
  EXPECT_FALSE(banner->isShown());

  LevelUp(7);
  // The finished line shown is the latest one, so "+Reach level 3" drops out as the list moves on.
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Reach level 5", "Kill the boss"}));
  EXPECT_FALSE(panel.IsAllDone());

  KillBoss(2);
  EXPECT_FALSE(panel.IsAllDone()) << "another boss";
  KillBoss(1);
  EXPECT_TRUE(panel.IsAllDone());
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Kill the boss"})) << "all done: the last line alone";
  // The boss is the third objective, hence position 2 in the key.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(ProgressPanelTutorial::BossFlagKey(1, 2)), 1);
}

TEST_F(RunObjectives, AClosedJinnWindowCompletesThatJinnsObjectiveWithALaterBannerAndOtherJinnsNothing) {
  ProgressPanelTutorial& panel = Open({Objective(21, TaskType::findJinn, 2, "Find the jinn"), Objective(22, TaskType::killBoss, 1, "Kill the boss")});
  // The objective asks for jinn 2, so closing the window of jinn 1 must leave no flag at all.
  CloseJinn(1);
  EXPECT_FALSE(engine::DeviceSettings::HasKey(ProgressPanelTutorial::LevelFlagKey(1, 0))) << "not that jinn";
  CloseJinn(2);
  EXPECT_EQ(engine::DeviceSettings::GetInt(ProgressPanelTutorial::LevelFlagKey(1, 0)), 1);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Find the jinn", "Kill the boss"}));
  // A jinn's banner waits for its own delay plus the usual pause. Both are summed here, less 0.1
  // seconds, to stop just short of the moment it appears.
  world.RunFor(ProgressPanelTutorial::kJinnBannerDelay + EndTaskPanel::kPause - 0.1);
  EXPECT_FALSE(banner->isShown()) << "the window folds away first";
  world.RunFor(0.2);
  EXPECT_TRUE(banner->isShown());
  EXPECT_EQ(banner->description()->text(), "Find the jinn");
}

TEST_F(RunObjectives, TheFullMapShowsEveryLineAndClosingItGoesBackToTheCurrentOnes) {
  ProgressPanelTutorial& panel = Open();
  core::GlobalEventManager::Get().GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_EQ(Shown(panel).size(), 3u);
  // With the map open a level-up still marks its line, but the list stays complete. Closing the
  // map narrows it to the last finished line and the current one.
  LevelUp(3);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Reach level 3", "Reach level 5", "Kill the boss"}));
  core::GlobalEventManager::Get().GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"+Reach level 3", "Reach level 5"}));
}

TEST_F(RunObjectives, TheButtonsSlideTheListShutAndOpenAndStoreTheChoiceButEveryRunStartsOpen) {
  // 0 stands for a shut list and 1 for an open one, as the checks after each slide show.
  backend::NetworkPrefs::SetInt("ObjectivesState", 0);
  ProgressPanelTutorial& panel = Open();
  EXPECT_EQ(ListY(panel), hud::ObjectivesSlide::kOpenY) << "a shut list of an earlier run opens";
  EXPECT_FALSE(Press(panel, "openListButton")) << "only the shut button shows while open";
  // The game's buttons fire once their press animation has played.
  const auto slideStarted = [&](float from) { return world.RunUntil([&] { return ListY(panel) != from; }, 1.0); };

  ASSERT_TRUE(Press(panel, "closeListButton"));
  ASSERT_TRUE(slideStarted(hud::ObjectivesSlide::kOpenY));
  // The shut position has the larger y, so a value still below it means the list is on its way.
  EXPECT_LT(ListY(panel), hud::ObjectivesSlide::kShutY) << "a slide, not a jump";
  world.RunFor(hud::ObjectivesSlide::kSlideSeconds);
  EXPECT_EQ(ListY(panel), hud::ObjectivesSlide::kShutY);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("ObjectivesState"), 0);
  EXPECT_FALSE(Press(panel, "closeListButton"));

  ASSERT_TRUE(Press(panel, "openListButton"));
  ASSERT_TRUE(slideStarted(hud::ObjectivesSlide::kShutY));
  world.RunFor(hud::ObjectivesSlide::kSlideSeconds);
  EXPECT_EQ(ListY(panel), hud::ObjectivesSlide::kOpenY);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("ObjectivesState"), 1);

  // The full map opening halfway through a shut: the list is open at once and stays so.
  ASSERT_TRUE(Press(panel, "closeListButton"));
  ASSERT_TRUE(slideStarted(hud::ObjectivesSlide::kOpenY));
  core::GlobalEventManager::Get().GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_EQ(ListY(panel), hud::ObjectivesSlide::kOpenY);
  // Runs for the full length of a slide, so a shut that was still going on behind the open list
  // would show up as a changed position.
  world.RunFor(hud::ObjectivesSlide::kSlideSeconds);
  EXPECT_EQ(ListY(panel), hud::ObjectivesSlide::kOpenY);
  EXPECT_TRUE(Press(panel, "closeListButton"));
}

TEST_F(RunObjectives, ANewRunStartsTheLevelObjectivesOverButABossOnceKilledStaysDone) {
  // Both flags are written before Open, as if left by an earlier run. Opening the panel removes
  // the level flag and keeps the boss flag.
  engine::DeviceSettings::SetInt(ProgressPanelTutorial::LevelFlagKey(1, 0), 1);
  backend::NetworkPrefs::SetInt(ProgressPanelTutorial::BossFlagKey(1, 2), 1);
  ProgressPanelTutorial& panel = Open();
  EXPECT_FALSE(engine::DeviceSettings::HasKey(ProgressPanelTutorial::LevelFlagKey(1, 0)));
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"Reach level 3"}));
  // The same level is published twice because one event completes one objective: the first
  // finishes level 3, the second level 5.
  LevelUp(5);
  LevelUp(5);
  EXPECT_TRUE(panel.IsAllDone()) << "the boss was done in an earlier run";
}

TEST_F(RunObjectives, ThePanelStaysInertWhereNoObjectiveIsAsked) {
  struct Case {
    const char* what;
    run::GameModeType mode;
    int currentWorld;
  };
  // Each case breaks one condition: the first two change the mode and stay in world 1, the last
  // keeps adventure but plays world 0 while the newest is 1.
  for (const Case& c : {Case{"survival", run::GameModeType::survival, 1}, Case{"expedition", run::GameModeType::expedition, 1},
                        Case{"an older world", run::GameModeType::adventure, 0}}) {
    run::GameModeController::set_gameMode(c.mode);
    backend::NetworkPrefs::SetInt("CurrentLevelNumber", c.currentWorld);
    ProgressPanelTutorial& panel = Open();
    EXPECT_FALSE(panel.isShown()) << c.what;
    EXPECT_EQ(ProgressPanelTutorial::Get(), nullptr) << c.what;
    // Level 10 would meet either level objective, so a missing flag shows that the panel did not
    // react.
    LevelUp(10);
    EXPECT_FALSE(engine::DeviceSettings::HasKey(ProgressPanelTutorial::LevelFlagKey(c.currentWorld, 0))) << c.what;
    // Panel and banner are both removed and the world runs a moment, so the next case starts with
    // a pair of its own.
    engine::Destroy(panel.gameObject());
    engine::Destroy(banner->gameObject());
    world.RunFor(0.1);
  }
}

}  // namespace
