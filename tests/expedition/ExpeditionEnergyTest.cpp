/*
 * Checks how expedition energy refills with elapsed server time and how runs spend it. Each test
 * opens the expedition panel over a freshly loaded store, then compares the widget's numbers with
 * those kept in NetworkPrefs. The energy count and the stored start belong together: every full 15
 * minutes since the start give back 5 energy, and this refill stops at 20. The clock is set before
 * the panel opens, because opening is when the time away is counted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "src/ui/modes/expedition/ExpeditionModePanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using modes::ExpeditionEnergy;

constexpr std::int64_t kServerNow = 1'750'000'000;
constexpr std::int64_t kMinute = 60;

// The expedition window's energy widget over a loaded store, the game clock at kServerNow.
struct ExpeditionEnergyFixture : ::testing::Test {
  ExpeditionEnergyFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    core::TimeManager::SetServerTime(kServerNow);
  }
  // The store is loaded before the panel is created, so the widget finds these prefs when it
  // opens. Get() is dereferenced unchecked and therefore needs the panel first. root is kept so
  // that a test can destroy the panel and open another.
  ExpeditionEnergy& Open(Json prefs) {
    testing_support::LoadStore("player", std::move(prefs));
    ui::ExpeditionModePanel& panel = testing_support::InstantiatePanel<ui::ExpeditionModePanel>("ExpeditionModePanel");
    root = &panel.gameObject();
    return *ExpeditionEnergy::Get();
  }
  static std::int64_t StoredStart() { return NetworkPrefs::GetLong(ExpeditionEnergy::energyTimeKey); }

  testing_support::TestWorld world;
  // Takes its client from world, so it must stay declared after it; being destroyed in reverse
  // order, the scope ends before the world does.
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* root = nullptr;
};

TEST_F(ExpeditionEnergyFixture, ReopeningCountsThePeriodsPassedSinceTheStoredStart) {
  struct Case {
    const char* name;
    std::optional<int> stored;  // none: a new account
    std::int64_t startMinutesAgo;
    int energy;
    int secondsLeft;  // of the running period; 0 when full
  };
  // 25 minutes hold one full period, so 5 becomes 10, and the 10 minutes over leave 5 of the next
  // period. In the 40-minute case two periods already fill 10 to 20 and the rest is dropped.
  const Case cases[] = {
      {"new account", std::nullopt, 0, 20, 0},
      // Closed at 5 with 10 minutes left (started 5 minutes before), back 40 minutes later.
      {"closed at 5, back after 40 min", 5, 45, 20, 0},
      {"closed at 5, back after 20 min", 5, 25, 10, 5 * 60},
      {"two periods fill from 10", 10, 40, 20, 0},
      {"one short of a cost", 4, 1, 4, 14 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json prefs = Json::object();
    // A new account has neither key, which must read as full energy, not as zero.
    if (c.stored) {
      prefs[ExpeditionEnergy::energyKey] = *c.stored;
      prefs[ExpeditionEnergy::energyTimeKey] = kServerNow - c.startMinutesAgo * kMinute;
    }
    ExpeditionEnergy& energy = Open(prefs);
    EXPECT_EQ(ExpeditionEnergy::curEnergy(), c.energy);
    EXPECT_EQ(ExpeditionEnergy::CanPlay(), c.energy >= 5);
    EXPECT_EQ(energy.energyText()->text(), std::to_string(c.energy) + "/20");
    EXPECT_EQ(energy.isCountdownRunning(), c.energy < 20);
    // At 20 no period runs, so the stored start is compared only below that. With 300 seconds left
    // it must lie 900 - 300 = 600 seconds back.
    if (c.energy < 20) {
      // The countdown's first second; the game clock runs on while the cases are set up.
      EXPECT_NEAR(energy.timeRemain().TotalSeconds(), c.secondsLeft - 1, 1.0);
      // The spent part of the period carries over into the stored start.
      EXPECT_EQ(StoredStart(), kServerNow - (15 * kMinute - c.secondsLeft));
      EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionEnergy::energyKey), c.energy);
    }
    // The step lets the destroyed panel go before the next case opens its own.
    engine::Destroy(*root);
    world.Step();
  }
}

TEST_F(ExpeditionEnergyFixture, ASpendStartsOnePeriodThatAlsoServesTheNextSpend) {
  ExpeditionEnergy& energy = Open(Json::object());
  energy.ReduceEnergy();
  EXPECT_EQ(ExpeditionEnergy::curEnergy(), 15);
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionEnergy::energyKey), 15);
  EXPECT_EQ(StoredStart(), kServerNow);
  EXPECT_EQ(energy.timerText()->text(), "14:59");
  EXPECT_TRUE(energy.timerText()->gameObject().activeSelf());

  world.RunFor(60);
  energy.ReduceEnergy();
  EXPECT_EQ(ExpeditionEnergy::curEnergy(), 10);
  EXPECT_EQ(StoredStart(), kServerNow) << "a spend during a period leaves it";
  // 60 + 841 seconds puts the clock just past the 900 of the first spend's period, so one refill
  // of 5 has come although two spends were made.
  world.RunFor(14 * 60 + 1);
  EXPECT_EQ(ExpeditionEnergy::curEnergy(), 15);
  world.RunFor(15 * 60 + 1);
  EXPECT_EQ(ExpeditionEnergy::curEnergy(), 20);
  EXPECT_FALSE(energy.isCountdownRunning());
  EXPECT_FALSE(energy.timerText()->gameObject().activeSelf());
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionEnergy::energyKey), 20);

  // A refill past the maximum keeps the whole sum.
  energy.ReduceEnergy();
  // 15 + 20 gives 35: the limit of 20 holds for the timed refill, not for added energy.
  energy.AddEnergy(20);
  EXPECT_EQ(ExpeditionEnergy::curEnergy(), 35);
  EXPECT_EQ(energy.energyText()->text(), "35/20");
  EXPECT_FALSE(energy.isCountdownRunning());
}

}  // namespace
