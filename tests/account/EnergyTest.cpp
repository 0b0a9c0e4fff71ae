/*
 * Tests the energy bar, which refills in steps of 5 every 15 minutes up to a maximum of 20, or 30
 * with the premium pass. The widget works out the steps passed since a start time kept in the
 * store, both when it loads and when the game returns from the background, and in between a
 * countdown adds them as they fall due. Spending goes through three calls: ReduceEnergy takes the
 * cost, SetCurrentEnergy stores it, and SetLastEnergy gives it back. Each test loads the store
 * before using the widget, apart from the one about waiting for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/account/Energy.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/run/GameModeController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::Energy;
using backend::NetworkPrefs;
using engine::Json;

// A fixed clock, so that stored starts can be checked as exact offsets from it.
constexpr std::int64_t kServerNow = 1'750'000'000;
constexpr std::int64_t kMinute = 60;

// A menu with a loaded store and the game clock at kServerNow.
struct EnergyFixture : ::testing::Test {
  EnergyFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // The refill is counted from this clock, so it has to be set before a widget is made.
    core::TimeManager::SetServerTime(kServerNow);
  }
  // Replaces the whole store, so a key that is not passed in is really missing and nothing is left
  // over from an earlier case.
  void LoadStore(Json prefs) {
    auto& state = engine::ClientStatic<backend::NetworkPrefsState>();
    state.prefs = std::move(prefs);
    state.isReady = true;
  }
  Energy& MakeWidget() {
    // Has to come first: a widget created while energy is off hides itself, as the last test
    // shows.
    Energy::SetActive(true);
    return testing_support::InstantiatePanel<Energy>("Energy");
  }
  static std::int64_t StoredStepStart() { return NetworkPrefs::GetLong(Energy::energyAddTimeKey); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(EnergyFixture, StoreLoadCountsTheStepsPassedSinceTheStoredStart) {
  struct Case {
    const char* name;
    int stored;
    std::optional<std::int64_t> startMinutesAgo;  // none: "EnergyAddTime" missing
    int energy;
    int secondsLeft;  // of the step in progress; 0 when full
    std::int64_t storedStartMinutesAgo;
  };
  // In the first row 40 minutes hold two steps, so 7 + 10 = 17. The start moves on by 30 minutes
  // to 10 minutes ago, which leaves 5 of the 15. In the second row 18 + 5 would be 23 and stops at
  // 20, while the 40 in the fourth row is above the maximum and is left as it is.
  const Case cases[] = {
      {"two steps, five minutes left", 7, 40, 17, 5 * 60, 10},
      {"a due step stops at the maximum", 18, 16, 20, 0, 16},
      {"a long absence fills the bar", 0, 600, 20, 0, 600},
      {"new account above the maximum", 40, 100, 40, 0, 100},
      {"no start stored: a step starts now", 7, std::nullopt, 7, 15 * 60, 0},
      {"a zero start is now, not local time", 7, 0, 7, 15 * 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json prefs{{Energy::energyKey, c.stored}};
    if (c.startMinutesAgo) {
      // A start of 0 minutes ago is written as a plain 0, not as kServerNow, to stand for a time
      // that was not set; with no value at all the key is left out.
      prefs[Energy::energyAddTimeKey] = *c.startMinutesAgo == 0 ? 0 : kServerNow - *c.startMinutesAgo * kMinute;
    }
    LoadStore(prefs);
    Energy& energy = MakeWidget();
    EXPECT_EQ(Energy::curEnergy(), c.energy);
    EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), c.energy);
    EXPECT_EQ(energy.isCountdownRunning(), c.energy < energy.GetMaxEnergy());
    if (c.energy < energy.GetMaxEnergy()) {
      // The first second is taken off at once, so five minutes read as 299 seconds.
      EXPECT_EQ(energy.timeRemain().TotalSeconds(), c.secondsLeft - 1);  // the countdown's first second
      // The start has a meaning while a step is running, so it is compared in those cases.
      EXPECT_EQ(StoredStepStart(), kServerNow - c.storedStartMinutesAgo * kMinute);
    }
    EXPECT_EQ(energy.energyText()->text(), std::to_string(c.energy) + "/20");
    // The step lets the old widget go before the next case creates its own.
    engine::Destroy(energy.gameObject());
    world.Step();
  }
}

TEST_F(EnergyFixture, PremiumPassRaisesTheMaximumForTheWidgetsLife) {
  LoadStore({{Energy::energyKey, 18}, {Energy::energyAddTimeKey, kServerNow - 40 * kMinute}, {"BattlePass", 1}});
  Energy& energy = MakeWidget();
  EXPECT_EQ(energy.GetMaxEnergy(), 30);
  // The stored 18 plus two steps of 5; with the usual maximum it would have stopped at 20.
  EXPECT_EQ(Energy::curEnergy(), 28);  // two steps past 20
  EXPECT_EQ(energy.energyText()->text(), "28/30");
  EXPECT_TRUE(energy.isCountdownRunning());

  // The pass is taken away and a pause and return forces a recount, yet the maximum holds, since
  // it is settled once for the life of the widget.
  NetworkPrefs::SetInt("BattlePass", 0);
  world.client(0).SetPaused(true);
  world.client(0).SetPaused(false);
  EXPECT_EQ(energy.GetMaxEnergy(), 30);
}

TEST_F(EnergyFixture, CountdownShowsTheTimeLeftAndAddsAStepWhenItEnds) {
  LoadStore({{Energy::energyKey, 2}, {Energy::energyAddTimeKey, kServerNow - 40 * kMinute}});
  Energy& energy = MakeWidget();
  // Two steps on top of 2, with 5 of the 15 minutes still to go.
  EXPECT_EQ(Energy::curEnergy(), 12);
  EXPECT_EQ(energy.timerText()->text(), "04:59");
  EXPECT_TRUE(energy.timerText()->gameObject().activeSelf());
  // The half second carries the clock past the end of the step but not to the next tick, so the
  // timer reads 14:59.
  world.RunFor(5 * 60 + 0.5);
  EXPECT_EQ(Energy::curEnergy(), 17);
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 17);
  EXPECT_EQ(energy.timerText()->text(), "14:59");  // the next step began
  // The start moves by exactly one step, from 10 minutes before kServerNow to 5 minutes after it.
  EXPECT_EQ(StoredStepStart(), kServerNow + 5 * kMinute);
  EXPECT_FLOAT_EQ(energy.energyBar()->fillAmount(), 17.0f / 20.0f);

  // The next step fills to 20, not 22, and the countdown stops.
  world.RunFor(15 * 60 + 1);
  EXPECT_EQ(Energy::curEnergy(), 20);
  EXPECT_FALSE(energy.isCountdownRunning());
  EXPECT_FALSE(energy.timerText()->gameObject().activeSelf());
}

TEST_F(EnergyFixture, ReturnFromTheBackgroundRecountsFromTheStoredStart) {
  LoadStore({{Energy::energyKey, 7}, {Energy::energyAddTimeKey, kServerNow}});
  Energy& energy = MakeWidget();
  // Thirty minutes pass in the background; the frame countdown did not run meanwhile.
  NetworkPrefs::SetLong(Energy::energyAddTimeKey, kServerNow - 30 * kMinute);
  // The return from a pause triggers the recount. Two full steps give 7 + 10 = 17, and a third is
  // just beginning.
  world.client(0).SetPaused(true);
  world.client(0).SetPaused(false);
  EXPECT_EQ(Energy::curEnergy(), 17);
  EXPECT_EQ(energy.timeRemain().TotalSeconds(), 15 * 60 - 1);
}

TEST_F(EnergyFixture, SpendIsTentativeUntilCommittedAndARollbackRestoresTheStore) {
  LoadStore({{Energy::energyKey, 40}});
  Energy& energy = MakeWidget();
  // Takes 5 from the energy in memory and leaves the store alone, so a start that fails before the
  // commit has nothing to undo there.
  energy.ReduceEnergy();
  EXPECT_EQ(Energy::curEnergy(), 35);
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 40);  // nothing stored yet
  EXPECT_EQ(energy.reduceEnergyAnimationValue()->text(), "-5");
  // Commits the spend: 35 goes into the store.
  energy.SetCurrentEnergy();
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 35);
  EXPECT_FALSE(energy.isCountdownRunning());  // still above the maximum

  // The connection fails after the commit: the store gets the energy back too.
  energy.SetLastEnergy();
  EXPECT_EQ(Energy::curEnergy(), 40);
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 40);
  // A second rollback of the same failure gives nothing more.
  energy.SetLastEnergy();
  // The first rollback uses up the amount to give back; otherwise this one would make it 45.
  EXPECT_EQ(Energy::curEnergy(), 40);
}

TEST_F(EnergyFixture, ACostAboveTheEnergyClampsAtZeroAndRollsBack) {
  LoadStore({{Energy::energyKey, 3}, {Energy::energyAddTimeKey, kServerNow}});
  Energy& energy = MakeWidget();
  EXPECT_FALSE(Energy::CanPlay());
  // ReduceEnergy does not refuse a cost it cannot cover; it stops at 0 and does not go to -2.
  energy.ReduceEnergy();
  EXPECT_EQ(Energy::curEnergy(), 0);
  energy.SetLastEnergy();
  // Brings back the 3 that were there, not the full cost of 5.
  EXPECT_EQ(Energy::curEnergy(), 3);
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 3);
}

TEST_F(EnergyFixture, CommitBelowTheMaximumStartsTheStep) {
  LoadStore({{Energy::energyKey, 20}});
  Energy& energy = MakeWidget();
  // Ten seconds with a full bar, so that a step begun at the spend can be told from one begun at
  // load.
  world.RunFor(10);
  energy.ReduceEnergy();
  energy.SetCurrentEnergy();
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 15);
  EXPECT_TRUE(energy.isCountdownRunning());
  EXPECT_EQ(StoredStepStart(), kServerNow + 10);
}

TEST_F(EnergyFixture, SurvivalModeTakesItsOwnCost) {
  LoadStore({{Energy::energyKey, 3}, {Energy::energyAddTimeKey, kServerNow}});
  Energy& energy = MakeWidget();
  // The shipped survival cost: 2.
  engine::GameObject::Create("Survival").AddComponent<modes::SurvivalModeController>();
  run::GameModeController::set_gameMode(run::GameModeType::survival);
  // 3 would not cover the usual cost of 5 but covers the 2 of this mode, which leaves 1.
  EXPECT_TRUE(Energy::CanPlay());
  energy.ReduceEnergy();
  EXPECT_EQ(Energy::curEnergy(), 1);
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
  EXPECT_FALSE(Energy::CanPlay());
}

TEST_F(EnergyFixture, ShopEnergyMayExceedTheMaximum) {
  LoadStore({{Energy::energyKey, 18}, {Energy::energyAddTimeKey, kServerNow}});
  Energy& energy = MakeWidget();
  // Adds a whole maximum on top of what is there, 18 + 20 = 38, and does not just fill the bar.
  // Above the maximum no step is needed, so the countdown stops.
  energy.SetmaxEnergy();
  EXPECT_EQ(Energy::curEnergy(), 38);
  EXPECT_EQ(NetworkPrefs::GetInt(Energy::energyKey), 38);
  EXPECT_FALSE(energy.isCountdownRunning());
  EXPECT_EQ(energy.energyText()->text(), "38/20");
}

TEST_F(EnergyFixture, WaitsForTheStoreBeforeCounting) {
  Energy& energy = MakeWidget();
  EXPECT_EQ(Energy::curEnergy(), 0);
  // Fills the state without telling anyone; the event on the next line is what login sends, and
  // the widget counts on it.
  LoadStore({{Energy::energyKey, 9}, {Energy::energyAddTimeKey, kServerNow}});
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(Energy::curEnergy(), 9);
  EXPECT_TRUE(energy.isCountdownRunning());
}

TEST_F(EnergyFixture, EnergyOffHidesTheWidgetAndAllowsEveryStart) {
  LoadStore({{Energy::energyKey, 0}});
  // MakeWidget cannot be used here, because it switches energy on.
  Energy::SetActive(false);
  engine::GameObject& widget = testing_support::InstantiatePanel<Energy>("Energy").gameObject();
  EXPECT_FALSE(widget.activeSelf());
  // With energy off there is no instance, so code that asks for one has to expect null.
  EXPECT_EQ(engine::Singleton<Energy>::Get(), nullptr);
  // The stored energy is 0, and a start is allowed all the same.
  EXPECT_TRUE(Energy::CanPlay());
}

}  // namespace
