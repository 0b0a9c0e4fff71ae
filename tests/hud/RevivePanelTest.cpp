/*
 * A hero is killed in a simulated one-client world, and crystals, an advertisement or the end of a
 * countdown then decide whether the run goes on. Build wires up the store, the room, the
 * advertisement services, the panel and the hero, and runs again after a restart. Tests call Die,
 * wait in ShownAfterDeath and then move simulated time forward. Outcomes are read from the event
 * counters, the panel and the saved progress, which outlives a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/RevivePanel.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using player::PlayerHealth;
using run::LevelProgressSave;
using Sdk = services::AdsMediationSdk;

constexpr int kHeroHp = 100;

// One player in an offline adventure run with the tutorial passed: the advertisement front, the
// revive panel and the own hero.
class Revive : public ::testing::Test {
 protected:
  Revive() { Build(); }

  // The application closed and opened again on the same device.
  void Restarted(bool freshRun = false) {
    // Subscriptions go before the client they listen on is restarted, and the new scope is entered
    // once the restarted client exists. Of the two counters, defeats starts again while
    // purchaseFails keeps its count.
    subs.reset();
    world.Restart(0);
    restartScope.reset();
    restartScope.emplace(world.client(0));
    defeats = 0;
    // The save has to be cleared before Build, so that the new panel and hero meet an unused
    // revive. Without freshRun a revive spent before the restart still counts.
    if (freshRun) LevelProgressSave::Reset();
    Build();
  }

  void Build() {
    subs.emplace();
    // The store is filled from the crystals field on each Build, so a test that wants another
    // balance sets the field and then calls Restarted.
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"Crystals", crystals}});
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<PlayerHealth>();
    });
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>();
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    panel = &testing_support::InstantiatePanel<hud::RevivePanel>("RevivePanel");
    subs->Add<core::EndGameEvent>(this, &Revive::OnEndGame);
    subs->Add<shop::OnPurchaseForCrystalsFailEvent>(this, &Revive::OnPurchaseFail);
    hero = run::GameManager::Get().CreatePlayer("Hero", "model", kHeroHp, 10, "hero");
    world.RunFor(1.5);
  }
  void OnEndGame(core::EndGameEventArgs* const&) {
    ++defeats;
    defeatAt = engine::Time::time();
  }
  void OnPurchaseFail() { ++purchaseFails; }

  PlayerHealth& Health() { return *hero->GetComponent<PlayerHealth>(); }
  // The blow is 10 * 100 = 1000 against 100 health, so it kills in one hit. A defeat that needs no
  // panel is already counted when this returns, which the second-death test relies on.
  void Die() {
    Health().PureDamage(kHeroHp * 10, -1, nullptr, engine::Vector3(0), false);
    deathAt = engine::Time::time();
  }
  bool ShownAfterDeath() {
    return world.RunUntil([&] { return panel->isShown(); }, hud::RevivePanel::kShowDelay + 0.5);
  }

  // Declaration order matters: scope needs world to exist, and at the end subs is destroyed first,
  // while the client is still there.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  std::optional<engine::ContextScope> restartScope;
  // Exactly the price of one revive: 30 is spent down to 0, and 29 is refused.
  int crystals = 30;
  hud::RevivePanel* panel = nullptr;
  engine::GameObject* hero = nullptr;
  int defeats = 0;
  int purchaseFails = 0;
  double deathAt = 0;
  double defeatAt = 0;
  std::optional<core::Subscriptions> subs;
};

TEST_F(Revive, TheCountdownShowsEverySecondAndEndsInDefeat) {
  Die();
  ASSERT_TRUE(ShownAfterDeath());
  EXPECT_NEAR(engine::Time::time() - deathAt, hud::RevivePanel::kShowDelay, 0.05);
  std::vector<std::string> shown;
  // The condition doubles as a sampler: it runs again and again, notes the timer text whenever it
  // differs from the last one noted, and ends the wait on the defeat.
  world.RunUntil(
      [&] {
        const std::string& text = panel->timerText()->text();
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        return defeats > 0;
      },
      6.0);
  // The five seconds read as 4 down to 0, like the time left with its fraction dropped, so 5 is
  // not in the list.
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  ASSERT_EQ(defeats, 1);
  EXPECT_NEAR(defeatAt - deathAt, 7.0, 0.1) << "5 s of countdown after the 2 s delay";
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(LevelProgressSave::GetDeadState(), 1);
}

TEST_F(Revive, ThirtyCrystalsReviveAndTheSecondDeathLosesTheRunAtOnce) {
  Die();
  ASSERT_TRUE(ShownAfterDeath());
  panel->TryReviveForCrystals();
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 0);
  EXPECT_FALSE(panel->isShown());
  ASSERT_TRUE(world.RunUntil([&] { return !Health().isDead(); }, 2.0));
  EXPECT_EQ(Health().health(), kHeroHp);
  EXPECT_TRUE(hud::RevivePanel::IsRevived());
  // 0 stands for a used revive and 1 for one still to be had, as the advertisement cases below
  // show.
  EXPECT_EQ(LevelProgressSave::GetReviveState(), 0);
  EXPECT_EQ(LevelProgressSave::GetDeadState(), 0);
  world.RunFor(5.0);  // past the respawn immunity
  Die();
  EXPECT_EQ(defeats, 1) << "no second revive";
  world.RunFor(hud::RevivePanel::kShowDelay + 0.5);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(Revive, TwentyNineCrystalsOpenTheShopOverlayWhichHoldsTheCountdownUntilItCloses) {
  crystals = 29;
  Restarted();
  Die();
  ASSERT_TRUE(ShownAfterDeath());
  world.RunFor(1.0);
  panel->TryReviveForCrystals();
  EXPECT_EQ(purchaseFails, 1);
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 29);
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(panel->isShopShown());
  EXPECT_TRUE(hud::RevivePanel::IsPaused());
  EXPECT_FALSE(hud::RevivePanel::IsRevived());
  // About 4 s are left after the one second that ran. The comparison below is exact, since a held
  // countdown must not move at all.
  const float left = panel->curTime();
  world.RunFor(10.0);
  EXPECT_EQ(panel->curTime(), left) << "paused while the not-enough-crystals panel is open";
  EXPECT_EQ(defeats, 0);
  panel->transform().Find("shop/NotEnoughCrystals/frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(hud::RevivePanel::IsPaused());
  ASSERT_TRUE(world.RunUntil([&] { return defeats > 0; }, left + 0.5));
  // 2 s of delay, 5 s of countdown and 10 s of pause make 17, and the time the button press takes
  // puts the defeat beyond it.
  EXPECT_GT(engine::Time::time() - deathAt, 7.0 + 10.0) << "the paused seconds did not count";
}

// Another player's defeat ends the run while this panel counts or waits on the shop: it goes, and
// its countdown loses no run a second time.
TEST_F(Revive, ARunEndedByAnotherPlayerTakesThePanelAndItsCountdownAway) {
  crystals = 29;
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held by the shop" : "counting");
    Restarted(true);
    std::vector<std::string> errors;
    // The listener writes into errors by reference, so it has to be removed before that vector
    // goes at the end of the pass.
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& line) {
      if (line.type == engine::LogType::Error) errors.emplace_back(line.message);
    });
    Die();
    ASSERT_TRUE(ShownAfterDeath());
    if (held) panel->TryReviveForCrystals();
    // as a fallen player's defeat arrives
    run::GameManager::Get().GetView()->RPC<&run::GameManager::GameOverRPC>(realtime::RpcTarget::All);
    EXPECT_EQ(defeats, 1);
    EXPECT_FALSE(panel->isShown());
    // Twice the 5 s countdown, so one still running would have reached its end and lost the run
    // again.
    world.RunFor(10.0);
    EXPECT_EQ(defeats, 1);
    EXPECT_FALSE(panel->isShown());
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Second call defeat"), 0);
  }
}

TEST_F(Revive, AUsedReviveHoldsAfterARestart) {
  Die();
  ASSERT_TRUE(ShownAfterDeath());
  panel->TryReviveForCrystals();
  world.RunFor(1.0);
  Restarted();
  EXPECT_TRUE(hud::RevivePanel::IsRevived()) << "read back from the save";
  // The balance is 30 again after the restart, so it is the saved revive and not a lack of
  // crystals that rules out the panel.
  Die();
  EXPECT_EQ(defeats, 1);
}

TEST_F(Revive, AnAdvertisementRevivesOnlyWhenWatchedToTheEnd) {
  struct Case {
    Sdk::ShowOutcome outcome;
    bool revived;
    int defeats;
    bool shown;  // the panel stays, its countdown frozen
  };
  const Case cases[] = {{Sdk::ShowOutcome::Finish, true, 0, false},
                        {Sdk::ShowOutcome::Skip, false, 1, false},
                        {Sdk::ShowOutcome::Fail, false, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    Restarted(true);
    Sdk::Get().SetShowOutcome(c.outcome);
    Die();
    ASSERT_TRUE(ShownAfterDeath());
    panel->TryReviveForAD();
    // Two seconds are shorter than the 5 s countdown, so the defeat of the skipped case comes from
    // the skip and not from time running out.
    world.RunFor(2.0);
    EXPECT_EQ(hud::RevivePanel::IsRevived(), c.revived);
    EXPECT_EQ(LevelProgressSave::GetReviveState(), c.revived ? 0 : 1) << "recorded as used only once watched";
    EXPECT_EQ(defeats, c.defeats);
    EXPECT_EQ(panel->isShown(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(panel->isTimerStop());
      const float frozen = panel->curTime();
      world.RunFor(1.0);
      EXPECT_EQ(panel->curTime(), frozen);
    }
    if (c.revived) {
      EXPECT_FALSE(Health().isDead());
    }
  }
}

// A device without rewarded advertisements gets no advertisement button; the crystals still revive.
TEST_F(Revive, TheAdvertisementButtonShowsOnlyWhereAdvertisementsCanBeShown) {
  for (const bool canShowAds : {true, false}) {
    SCOPED_TRACE(canShowAds);
    Restarted(true);
    // Set after Restarted, which makes a new controller, and before the panel opens.
    engine::Singleton<backend::ADSController>::Get()->set_canShowAds(canShowAds);
    Die();
    ASSERT_TRUE(ShownAfterDeath());
    engine::Transform* button = engine::Layouts::Find(&panel->gameObject(), "frame/buttons/ADButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().activeInHierarchy(), canShowAds);
    EXPECT_TRUE(engine::Layouts::Find(&panel->gameObject(), "frame/buttons/crystalsButton")->gameObject().activeInHierarchy());
  }
}

}  // namespace
