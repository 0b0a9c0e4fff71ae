/*
 * Runs the energy refill panel in a simulated client world whose server clock starts at a fixed
 * second. Build turns a JSON literal into the stored preferences, brings up the advertisement
 * services, then the energy counter and the panel, and lets one second pass. Watch plays one
 * advertisement with a chosen outcome through the panel's own button. The tests then compare the
 * panel's state with what was written back to NetworkPrefs, since the remaining count and the
 * start of the period have to survive a restart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/account/Energy.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/run/GameStartController.h"
#include "src/shop/BuyEnergyPanel.h"
#include "src/shop/CrystalsEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::Energy;
using backend::NetworkPrefs;
using services::AdsMediationSdk;
using shop::BuyEnergyPanel;

constexpr std::int64_t kEnergyNow = 1'750'000'000;

struct BuyEnergyFixture : ::testing::Test {
  BuyEnergyFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // Set before anything is built, because the tests write their stored times as offsets from
    // kEnergyNow.
    core::TimeManager::SetServerTime(kEnergyNow);
    engine::Localization::SetCurrentLanguage("English");
    subs.Add<shop::OnPurchaseForCrystalsFailEvent>(this, &BuyEnergyFixture::OnCrystalsFail);
  }
  // The order matters: the store is loaded before the NetworkPrefs component exists, and the
  // advertisement services are ready before the panels are instantiated. Each call overwrites
  // energy and panel, so a test that builds in a loop destroys the old panel first.
  BuyEnergyPanel& Build(engine::Json prefs, bool adsOnDevice = true) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    AdsMediationSdk::Get().SetShowOutcome(AdsMediationSdk::ShowOutcome::Finish);
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>().set_canShowAds(adsOnDevice);
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    Energy::SetActive(true);
    energy = &testing_support::InstantiatePanel<Energy>("Energy");
    panel = &testing_support::InstantiatePanel<BuyEnergyPanel>("BuyEnergyPanel");
    // This second also passes on the server clock, so a countdown read after Build is already
    // slightly below the value computed from kEnergyNow.
    world.RunFor(1.0);
    return *panel;
  }
  // The advertisement answers within a few frames.
  void Watch(AdsMediationSdk::ShowOutcome outcome = AdsMediationSdk::ShowOutcome::Finish) {
    AdsMediationSdk::Get().SetShowOutcome(outcome);
    // Opened only when closed, so that repeated watches keep using the same open window.
    if (!panel->isOpen()) {
      panel->Open();
      world.RunFor(1.0);
    }
    panel->getForADButton()->Press();
    world.RunFor(5.0);
  }
  void OnCrystalsFail() { ++crystalsFailures; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  Energy* energy = nullptr;
  BuyEnergyPanel* panel = nullptr;
  int crystalsFailures = 0;
  // Declared last and therefore destroyed first: the subscriptions end while the counter they
  // write to, the scope and the world still exist.
  core::Subscriptions subs;
};

TEST_F(BuyEnergyFixture, PlayWithoutEnergyOpensThePanel) {
  BuyEnergyPanel& window = Build({{"Energy", 0}, {Energy::energyAddTimeKey, kEnergyNow}});
  EXPECT_FALSE(window.isOpen());
  // The controller is given no reference to the panel; one step after the click the window has to
  // be open.
  engine::GameObject::Create("Start").AddComponent<run::GameStartController>().OnPlayButtonClick();
  world.Step();
  EXPECT_TRUE(window.isOpen());
}

TEST_F(BuyEnergyFixture, WithoutAdvertisementsOnTheDeviceTheCrystalOfferIsCentred) {
  BuyEnergyPanel& window = Build({{"Energy", 20}}, false);
  const engine::Transform* frame = window.transform().Find("Window/Frame");
  ASSERT_NE(frame, nullptr);
  // The panel is never opened in this test, so the layout must already be settled while it is
  // closed.
  EXPECT_FALSE(frame->Find("adsPanel")->gameObject().activeSelf());
  const auto* crystals = dynamic_cast<const engine::RectTransform*>(frame->Find("crystalsPanel"));
  ASSERT_NE(crystals, nullptr);
  EXPECT_EQ(crystals->anchoredPosition().x, 0.0f);
  EXPECT_EQ(crystals->anchoredPosition().y, -30.0f);  // its height kept
}

TEST_F(BuyEnergyFixture, FiveAdvertisementsStartThePeriodAtTheFirstAndRefillFiveEach) {
  BuyEnergyPanel& window = Build({{"Energy", 0}, {Energy::energyAddTimeKey, kEnergyNow}});
  EXPECT_EQ(window.aDCount()->text(), "Remaining today: 5");

  // A skipped advertisement costs nothing: no energy, no use of the count, and no start time, so
  // the period begins with the first rewarded one and not with the first press.
  Watch(AdsMediationSdk::ShowOutcome::Skip);
  EXPECT_EQ(Energy::curEnergy(), 0);
  EXPECT_EQ(window.curADCount(), 5);
  EXPECT_FALSE(NetworkPrefs::HasKey(BuyEnergyPanel::timeKey));

  const std::int64_t before = core::TimeManager::GetUtcNow().ToUnixSeconds();
  Watch();
  const std::int64_t start = NetworkPrefs::GetLong(BuyEnergyPanel::timeKey);
  EXPECT_GE(start, before);
  // Watch waits five seconds after its press, which bounds the moment the start can be stamped.
  EXPECT_LE(start, before + 5);
  // With the rewarded watch above this makes five: 5 * 5 = 25 energy, and the count goes from 5 to
  // 0.
  for (int i = 0; i < 4; ++i) Watch();
  EXPECT_EQ(Energy::curEnergy(), 25);
  EXPECT_EQ(window.curADCount(), 0);
  EXPECT_EQ(NetworkPrefs::GetInt(BuyEnergyPanel::countKey), 0);
  // The four later watches must not move the start, or the period would stretch with each one.
  EXPECT_EQ(NetworkPrefs::GetLong(BuyEnergyPanel::timeKey), start);
  EXPECT_FALSE(window.getForADButton()->interactable());
  EXPECT_EQ(window.aDCount()->text(), "Remaining today: 0");
  Watch(AdsMediationSdk::ShowOutcome::Fail);
  EXPECT_EQ(Energy::curEnergy(), 25);
}

TEST_F(BuyEnergyFixture, TheStoredPeriodCarriesAcrossARestart) {
  struct Case {
    const char* name;
    // Held as Json and not as int so that a case can store a value of the wrong type.
    engine::Json count;
    std::int64_t startSecondsAgo;
    int expectedCount;
    int days, hours, minutes;  // left at the restart; all 0 with a full count
    bool logged;
  };
  // The period lasts 25 hours and 1 minute. Ten minutes in, 25:01 - 0:10 = 24:51 remain, written
  // as 1 day, 0 hours, 51 minutes; a start 25:02 ago is past the end and gives the full 5. A
  // negative startSecondsAgo puts the start in the future.
  const Case cases[] = {
      {"ten minutes in", 4, 10 * 60, 4, 1, 0, 51, false},
      {"the period has ended", 0, 25 * 3600 + 2 * 60, 5, 0, 0, 0, false},
      {"a start in the future", 2, -3600, 5, 0, 0, 0, true},
      {"a count above the most", 9, 10 * 60, 5, 0, 0, 0, true},
      {"a count below zero", -1, 10 * 60, 5, 0, 0, 0, true},
      {"a count that is not a number", "many", 10 * 60, 5, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogLines log;
    BuyEnergyPanel& window = Build({{"Energy", 20},
                                    {BuyEnergyPanel::countKey, c.count},
                                    {BuyEnergyPanel::timeKey, kEnergyNow - c.startSecondsAgo}});
    EXPECT_EQ(window.curADCount(), c.expectedCount);
    // A rejected count is replaced in the store too: 9, -1 and "many" read back as 5.
    EXPECT_EQ(NetworkPrefs::GetInt(BuyEnergyPanel::countKey), c.expectedCount);
    EXPECT_EQ(window.isCountdownRunning(), c.expectedCount < window.maxADCount());
    if (window.isCountdownRunning()) {
      // The panel has counted down the second its scene ran.
      EXPECT_NEAR(window.timeRemain().TotalSeconds(), engine::TimeSpan(c.days, c.hours, c.minutes, 0).TotalSeconds(), 2.0);
    }
    bool logged = false;
    // Only lines naming the panel count, so logging by other components cannot decide a case.
    for (const std::string& line : log.lines()) logged |= line.find("BuyEnergyPanel") != std::string::npos;
    EXPECT_EQ(logged, c.logged);
    // Removed before the next Build, so that two panels do not work on the same keys.
    engine::Destroy(window.gameObject());
    world.Step();
  }
}

TEST_F(BuyEnergyFixture, TheCountdownRefillsTheCountWhenThePeriodEnds) {
  BuyEnergyPanel& window =
      Build({{"Energy", 20}, {BuyEnergyPanel::countKey, 1}, {BuyEnergyPanel::timeKey, kEnergyNow - (25 * 3600 + 60) + 5}});
  EXPECT_EQ(window.curADCount(), 1);
  world.RunFor(10.0);
  EXPECT_EQ(window.curADCount(), 5);
  EXPECT_EQ(NetworkPrefs::GetInt(BuyEnergyPanel::countKey), 5);
  EXPECT_TRUE(window.getForADButton()->interactable());
}

TEST_F(BuyEnergyFixture, TheCrystalRefillAddsAWholeBarOrGrantsNothing) {
  struct Case {
    int crystals;
    int energy;
    int crystalsLeft;
    int failures;
  };
  // A refill costs 800 and adds 20: 3 + 20 = 23 with nothing left. One crystal short, energy and
  // crystals stay as they were and the fail event comes once.
  for (const Case& c : {Case{800, 23, 0, 0}, Case{799, 3, 799, 1}}) {
    SCOPED_TRACE(c.crystals);
    crystalsFailures = 0;
    BuyEnergyPanel& window = Build({{"Energy", 3}, {Energy::energyAddTimeKey, kEnergyNow}, {"Crystals", 0}, {"CrystalsEarned", c.crystals}});
    window.Open();
    world.RunFor(1.0);
    window.GetEnergyForCrystalls();
    world.RunFor(1.0);
    EXPECT_EQ(Energy::curEnergy(), c.energy);
    // Summed over both keys, so the check does not depend on which of them was charged.
    EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned") + NetworkPrefs::GetInt("Crystals"), c.crystalsLeft);
    EXPECT_EQ(crystalsFailures, c.failures);
    EXPECT_FALSE(window.isOpen());
    engine::Destroy(window.gameObject());
    engine::Destroy(energy->gameObject());
    world.Step();
  }
}

}  // namespace
