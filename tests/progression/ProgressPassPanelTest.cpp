/*
 * Checks the progress pass panel against a real LevelRewardsController over an eight-world table.
 * Menu is the usual way in: it fills the store, publishes OnABTestsReadyEvent so that the track is
 * built, then places the panel. Tests read back the slots, the line point and the current and next
 * slots, or publish events and let world time pass, since the slide and the refresh after a
 * collection take time. The fixture also counts logged errors and the two events that closing can
 * publish.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/World.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/progresspass/LevelRewardData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/ProgressPassSlot.h"
#include "src/run/GameModeController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace progress_pass_panel {

using core::GlobalEventManager;
using engine::DeviceSettings;
using progression::LevelRewardState;
using progression::ProgressPassPanel;
using progression::ProgressPassSlot;
using Type = core::ProgressRewardType;
using TaskType = core::Task::TaskType;

core::ProgressReward Reward(int ID, Type type, int boss) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.task.taskType = boss == 0 ? TaskType::empty : TaskType::killBoss;
  reward.task.bossNumber = boss;
  if (type == Type::chest) reward.chest = "SilverChest";
  return reward;
}

core::WorldReward World(std::vector<core::ProgressReward> rewards) {
  core::WorldReward world;
  // Sized before the move below, after which the size of rewards can no longer be relied on. Each
  // reward gets one default premium entry at the same index.
  world.premiumRewards.resize(rewards.size());
  world.rewards = std::move(rewards);
  return world;
}

// World 0 opens with the track's empty entry, then a chest and a quests reward; every later world
// has a quests reward and its new map. Eight worlds: the last one's new map ends the track.
core::RewardsTable TrackTable() {
  std::vector<core::WorldReward> worlds;
  worlds.push_back(World({Reward(1, Type::empty, 0), Reward(2, Type::chest, 1), Reward(3, Type::quests, 2)}));
  for (int w = 1; w < 8; ++w) {
    // Bosses are numbered across worlds at four a world: w = 1 gives IDs 10 and 11 for bosses 5
    // and 6, w = 7 gives 70 and 71 for bosses 29 and 30.
    worlds.push_back(World({Reward(w * 10, Type::newMap, w * 4 + 1), Reward(w * 10 + 1, Type::quests, w * 4 + 2)}));
    worlds.back().rewards[0].worldNum = w;
  }
  return core::RewardsTable(std::move(worlds));
}

// A 1280 x 720 menu holding the pass and its screen, on an account whose store holds prefs.
struct PassPanel : ::testing::Test {
  PassPanel() {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    run::GameModeController::SetAdventureMode();
    subs.Add<offers::OnProgressPassRewardsCheckedEvent>(this, &PassPanel::OnChecked);
    subs.Add<backend::OnRewardpanelCloseEvent>(this, &PassPanel::OnClosed);
    // The listener captures this, so the destructor has to remove it before the fixture goes.
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) ++errors;
    });
  }
  ~PassPanel() override {
    engine::Log::RemoveListener(logId);
    // Device settings, the AB test state and the close hook live outside the fixture and would
    // carry over into the next test.
    DeviceSettings::DeleteKey(ProgressPassPanel::kRewardNumberKey);
    DeviceSettings::DeleteKey(ProgressPassPanel::kLastRewardNumberKey);
    backend::ABTestManager::ResetState();
    ProgressPassPanel::onPanelClose = nullptr;
  }
  void OnChecked() { ++checked; }
  void OnClosed() { ++closed; }

  // The prefs go in before the event, since the track takes its states from them. A
  // CompleteRewardTask_ key with the reward's ID holds 0 for a task done but not collected and 1
  // for a collected one; no key means not done.
  ProgressPassPanel& Menu(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    return Place();
  }
  // The screen over a 1280-wide menu canvas.
  ProgressPassPanel& Place() {
    // One canvas serves a whole test, while each call makes a new panel; a test that places
    // several destroys the old one itself.
    if (!canvas) {
      canvas = &engine::GameObject::Create<engine::RectTransform>("Canvas");
      static_cast<engine::RectTransform&>(canvas->transform()).set_sizeDelta({1280, 720});
    }
    panel = &testing_support::InstantiatePanel<ProgressPassPanel>("ProgressPassPanel", &canvas->transform());
    world.Step();
    return *panel;
  }
  float Width(std::size_t slot) const {
    return static_cast<const engine::RectTransform&>(panel->slots()[slot]->transform()).width();
  }
  float HalfCanvas() const {
    return static_cast<const engine::RectTransform&>(panel->transform()).width() * 0.5f;
  }
  std::vector<int> SlotIDs() const {
    std::vector<int> ids;
    for (const auto& slot : panel->slots()) ids.push_back(slot->rewardData()->reward->ID);
    return ids;
  }
  void Open() { GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish(); }

  // Order matters: scope is built from world, and table must exist when the constructor body
  // passes its address on. subs comes last and is destroyed first, so no handler touches counters
  // already gone.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::RewardsTable table = TrackTable();
  progression::LevelRewardsController* pass = nullptr;
  engine::GameObject* canvas = nullptr;
  ProgressPassPanel* panel = nullptr;
  int checked = 0, closed = 0, errors = 0;
  std::uint64_t logId = 0;
  core::Subscriptions subs;
};

TEST_F(PassPanel, TheTrackShowsTheWorldsReachedWithTheFirstSlotStandingForTheOpeningEntry) {
  Menu({{"WorldNumber", 1}});
  // World 0's empty entry feeds the first slot only; world 1 is the furthest opened.
  EXPECT_EQ(SlotIDs(), (std::vector<int>{1, 2, 3, 10, 11}));
  float width = 0;
  for (std::size_t i = 0; i < panel->slots().size(); ++i) width += Width(i);
  EXPECT_FLOAT_EQ(panel->rewardsLine()->width(), width);
  EXPECT_EQ(panel->slots()[0]->gameObject().name(), "ProgressPassFirstSlot");
  EXPECT_EQ(panel->slots()[3]->gameObject().name(), "ProgressPassWorldSlot");
  EXPECT_EQ(errors, 0);
}

TEST_F(PassPanel, TheLongPassBuildsAllEightWorldsEndingInTheLastSlot) {
  // This is the one test here with an ABTestManager: its config 1 makes the track show eight
  // worlds though no WorldNumber is stored.
  engine::GameObject::Create("ABTests").AddComponent<backend::ABTestManager>();
  world.Step();
  testing_support::LoadStore("a", {{"ProgressPassLengthABTest", 1}});
  backend::ABTestManager::SetTestsConfigs({{"abTestProgressPassLength", 1}});
  GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
  ASSERT_EQ(backend::ABTestManager::state().progressPassLengthConfigNumber, 1);
  Place();
  // Three slots for world 0 and two for each of the other seven make 17. The indexing from the end
  // below relies on it.
  ASSERT_EQ(panel->slots().size(), 3u + 7 * 2);
  EXPECT_EQ(panel->slots().back()->rewardData()->reward->ID, 71);
  // The final world's new map is the last slot; earlier new maps are world slots.
  const auto& slots = panel->slots();
  // Index 15 is ID 70, the map of world 7, and index 13 is ID 60, the map of world 6. The slot
  // named ProgressPassLastSlot is still followed by the quests reward 71.
  EXPECT_EQ(slots[slots.size() - 2]->rewardData()->reward->ID, 70);
  EXPECT_EQ(slots[slots.size() - 2]->gameObject().name(), "ProgressPassLastSlot");
  EXPECT_EQ(slots[slots.size() - 4]->gameObject().name(), "ProgressPassWorldSlot");
}

TEST_F(PassPanel, LinePointCentresTheCurrentOrNextRewardAndTheOpenedTrackSlidesThere) {
  // current and next are slot indexes: 1 is the chest with ID 2, and 2 is the quests reward with
  // ID 3.
  const struct {
    const char* name;
    engine::Json prefs;
    int current;  // the current slot, -1 for none
    int next;     // the next slot, -1 for none
  } cases[] = {
      {"nothing done", engine::Json::object(), -1, 0},
      {"the chest current", {{"CompleteRewardTask_2", 0}}, 1, 0},
      {"the chest done, quests next", {{"CompleteRewardTask_2", 1}}, -1, 2},
      // A task done ahead of the current one moves the track no further.
      {"the chest current, the quests done after it", {{"CompleteRewardTask_2", 0}, {"CompleteRewardTask_3", 1}}, 1, 0},
      {"the chest next, the quests done after it", {{"CompleteRewardTask_3", 1}}, -1, 0},
  };
  for (const auto& c : cases) {
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    Menu(c.prefs);
    // A slot is centred by taking the slots before it and half its own width from half the canvas.
    // With widths of 200 and 300, say, a current chest gives 640 - 200 - 150 = 290.
    float expected = HalfCanvas() - Width(0);
    if (c.current == 1) expected -= 0.5f * Width(1);
    if (c.next == 2) expected -= Width(1) + 0.5f * Width(2);
    // While the first slot itself is next, half its width comes off on top of its full width; at
    // 200 wide that is 640 - 200 - 100 = 340.
    if (c.current < 0 && c.next == 0) expected -= 0.5f * Width(0);
    EXPECT_FLOAT_EQ(HalfCanvas(), 640) << c.name;
    EXPECT_FLOAT_EQ(panel->linePoint(), expected) << c.name;
    EXPECT_EQ(panel->currentRewardSlot(), c.current < 0 ? nullptr : panel->slots()[c.current].get()) << c.name;
    EXPECT_EQ(panel->nextRewardSlot(), c.next < 0 ? nullptr : panel->slots()[c.next].get()) << c.name;
    // linePoint is known at once, but the line slides there, so its position is compared after
    // half a second.
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->rewardsLine()->anchoredPosition().x, expected) << c.name;
    // The old panel goes before the next case, which would otherwise have two panels answering the
    // same events.
    engine::Destroy(panel->gameObject());
    world.Step();
  }
}

TEST_F(PassPanel, WithEverySlotDoneTheLineGoesItsWholeWidthAndNothingIsNext) {
  engine::Json prefs = {{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1}, {"WorldNumber", 1}};
  for (int id : {10, 11}) prefs["CompleteRewardTask_" + std::to_string(id)] = 1;
  Menu(prefs);
  ASSERT_EQ(panel->slots().size(), 5u);
  // No slot is left to centre, so half the canvas plays no part: the point is the plain negative
  // width.
  EXPECT_FLOAT_EQ(panel->linePoint(), -panel->rewardsLine()->width());
  EXPECT_EQ(panel->nextRewardSlot(), nullptr);
  EXPECT_EQ(panel->currentRewardSlot(), nullptr);
}

TEST_F(PassPanel, ACollectionRefreshesTheTrackOneSecondLater) {
  Menu({{"CompleteRewardTask_2", 0}, {"CompleteRewardTask_3", 0}});
  ASSERT_EQ(panel->currentRewardSlot(), panel->slots()[1].get());
  GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(table.GetReward(2));
  // At 0.9 seconds the panel still shows the old state; at 1.1 the delay is over and the current
  // slot has moved on.
  world.RunFor(0.9);
  EXPECT_EQ(panel->currentRewardSlot(), panel->slots()[1].get());
  world.RunFor(0.2);
  EXPECT_EQ(panel->currentRewardSlot(), panel->slots()[2].get());
  EXPECT_FLOAT_EQ(panel->linePoint(), HalfCanvas() - Width(0) - Width(1) - 0.5f * Width(2));
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(panel->rewardsLine()->anchoredPosition().x, panel->linePoint());
}

TEST_F(PassPanel, TheEntryCheckOpensThePanelOnlyWhenTheRewardNumberMoved) {
  // With both numbers at 2 nothing has moved, so the check reports itself finished at once and the
  // panel stays shut.
  DeviceSettings::SetInt(ProgressPassPanel::kRewardNumberKey, 2);
  DeviceSettings::SetInt(ProgressPassPanel::kLastRewardNumberKey, 2);
  Menu({{"CompleteRewardTask_2", 0}});
  // No level started in this launch: the number stays as stored.
  EXPECT_EQ(ProgressPassPanel::GetRewardNumber(), 2);
  GlobalEventManager::Get().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(checked, 1);

  // 3 against a last number of 2 opens the panel. The finished check is then held back until the
  // panel closes, and the last number is brought up to 3.
  DeviceSettings::SetInt(ProgressPassPanel::kRewardNumberKey, 3);
  GlobalEventManager::Get().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
  EXPECT_TRUE(panel->isOpen());
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(ProgressPassPanel::GetLastRewardNumber(), 3);
  panel->OnCloseClick();
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(checked, 1 + 1);
  // Closing a panel that the check opened does not publish OnRewardpanelCloseEvent; that goes with
  // an opening by hand.
  EXPECT_EQ(closed, 0);
}

TEST_F(PassPanel, OpenedByHandItsCloseSaysSoAndRunsTheCloseHookOnce) {
  Menu(engine::Json::object());
  int hooked = 0;
  // Set once and run once: the second close finds the hook already spent, while the close event is
  // published both times.
  ProgressPassPanel::onPanelClose = [&] { ++hooked; };
  Open();
  EXPECT_TRUE(panel->isOpen());
  panel->OnCloseClick();
  Open();
  panel->OnCloseClick();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(hooked, 1);
  EXPECT_FALSE(DeviceSettings::HasKey(ProgressPassPanel::kLastRewardNumberKey));
}

TEST_F(PassPanel, AnOldSaveDropsTheSlotsAndTheNextOpeningBuildsTheNewTrack) {
  Menu({{"CompleteRewardTask_2", 0}});
  // Starts the delayed refresh, so that the old save arrives while it is still pending.
  GlobalEventManager::Get().GetEvent<progression::OnLevelsRewardsChangeEvent>().Publish(true);
  GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  EXPECT_TRUE(panel->slots().empty());
  // The refresh already under way finds no track to read.
  world.RunFor(1.5);
  EXPECT_TRUE(panel->slots().empty());
  testing_support::LoadStore("a", {{"CompleteRewardTask_2", 1}});
  GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
  Open();
  ASSERT_EQ(panel->slots().size(), 3u);
  EXPECT_EQ(panel->slots()[1]->rewardData()->state, LevelRewardState::done);
  EXPECT_EQ(panel->nextRewardSlot(), panel->slots()[2].get());
}

TEST_F(PassPanel, AnEntryOfUnknownTypeGetsNoSlotAndTheNumbersGoOnWithoutAGap) {
  // Index 1 is the chest with ID 2. The edit has to come before Menu, which builds the track from
  // this table.
  table.worldsRewards[0].rewards[1].rewardType = static_cast<Type>(9);
  Menu(engine::Json::object());
  EXPECT_EQ(SlotIDs(), (std::vector<int>{1, 3}));
  EXPECT_EQ(panel->slots()[1]->gameObject().name(), "ProgressPassQuestsSlot");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ProgressPassPanel::GetPrefab(static_cast<Type>(9)), nullptr);
  EXPECT_STREQ(ProgressPassPanel::GetPrefab(Type::hero), "ProgressPassHeroSlot");
}

}  // namespace progress_pass_panel
