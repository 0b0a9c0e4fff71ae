/*
 * Runs the piggy bank controller over a stored record and checks what the end of a run adds to it.
 * Each case loads a store, creates the controller, publishes the two end-of-run events and then
 * compares the reported data with the record written back. The window's counting step is checked
 * on its own, as a plain function.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/EndGameEvents.h"
#include "src/offers/PigBankController.h"
#include "src/offers/PigBankData.h"
#include "src/offers/PigBankEndGameWindow.h"
#include "src/offers/PigBankEvents.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// An account's piggy bank, its record as stored (none when empty), the tutorial passed or not.
struct PigBankWorld {
  explicit PigBankWorld(const std::string& record, bool tutorialPassed = true) {
    engine::Json prefs = {{"TutorialPassed", tutorialPassed ? 1 : 0}};
    if (!record.empty()) prefs[offers::PigBankController::kKey] = record;
    // The store is filled before the controller is created, so the controller starts on an account
    // that already has its record.
    testing_support::LoadStore("a", std::move(prefs));
    controller = &engine::GameObject::Create("PigBank").AddComponent<offers::PigBankController>();
    subs.Add<offers::OnPigBankStateCheckEvent>(this, &PigBankWorld::OnState);
  }
  // Tokens go first, then the end of the panel's animations. The tests read the report and the
  // record right after this call, with no world step between.
  void RunEnds(int tokens) {
    core::GlobalEventManager::Get().GetEvent<hud::OnEndGameTokensApplyEvent>().Publish(tokens);
    core::GlobalEventManager::Get().GetEvent<hud::OnEndGamePanelAnimationsFinishEvent>().Publish();
  }
  // Keeps the pointer and not a copy, so it is to be read while the bank still lives; null means
  // that nothing was reported.
  void OnState(offers::PigBankData* const& data) { reported = data; }
  engine::Json Record() const { return engine::Json::parse(NetworkPrefs::GetString(offers::PigBankController::kKey)); }

  // Members are destroyed in reverse order, so the subscriptions go first, then the context scope,
  // and the world last.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  offers::PigBankController* controller = nullptr;
  offers::PigBankData* reported = nullptr;
  core::Subscriptions subs;
};

std::string Stored(int crystals, int bought) {
  return R"({"crystals":)" + std::to_string(crystals) + R"(,"isBought":)" + std::to_string(bought) + R"(,"Time":1700000000})";
}

// Below 150 crystals four tokens give one crystal, from 150 on each token gives one, and 300 is
// the cap. With 149 held, 100 tokens add 25, as the rate is not raised in the middle of a run;
// with 150 they add 100. With 280 held only 20 fit. A bought bank and an account still in the
// tutorial report 0 added.
TEST(PigBank, ARunsTokensDropCrystalsAtTheRateBeforeTheRunUpToTheCap) {
  struct Case {
    int held;
    int tokens;
    int bought;
    bool tutorialPassed;
    int added;
  };
  for (const Case c : {Case{0, 100, 0, true, 25}, Case{149, 100, 0, true, 25}, Case{150, 100, 0, true, 100},
                       Case{280, 100, 0, true, 20}, Case{295, 20, 0, true, 5},
                       Case{149, 40, 0, true, 10}, Case{300, 50, 0, true, 0}, Case{100, 100, 1, true, 0},
                       Case{100, 100, 0, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.held << " held, " << c.tokens << " tokens, bought " << c.bought);
    PigBankWorld bank(Stored(c.held, c.bought), c.tutorialPassed);
    bank.RunEnds(c.tokens);
    ASSERT_NE(bank.reported, nullptr);
    EXPECT_EQ(bank.reported->newCrystals, c.added);
    EXPECT_EQ(bank.reported->curCrystalsCount, c.held + c.added);
    EXPECT_EQ(bank.Record()["crystals"], c.held + c.added);
    // Filling the bank leaves the start of its period as it was.
    EXPECT_EQ(bank.Record()["Time"], 1700000000);
  }
}

TEST(PigBank, ANewAccountStoresAnEmptyBankAndAnUnreadableRecordReadsAsEmpty) {
  {
    // The inner block ends this world and its context before the second bank sets up its own.
    PigBankWorld bank("");
    bank.RunEnds(40);
    EXPECT_EQ(bank.Record()["crystals"], 10);
    EXPECT_EQ(bank.Record()["isBought"], 0);
  }
  PigBankWorld bank("{not json");
  testing_support::LogRecord log(bank.world.client(0));
  bank.RunEnds(40);
  // The broken record is logged as one error and the run still counts: 40 tokens at a quarter give
  // 10.
  EXPECT_EQ(log.Errors().size(), 1u);
  ASSERT_NE(bank.reported, nullptr);
  EXPECT_FALSE(bank.reported->isBought);
  EXPECT_EQ(bank.reported->curCrystalsCount, 10);
}

TEST(PigBankEndGameWindow, TheCountStepsByWhatRemains) {
  struct Case {
    int remaining;
    int step;
  };
  // The cases sit on both sides of each border: up to 10 remaining the step is 1, from 11 to 100
  // it is 2, and at 101 it is 4.
  for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{100, 2}, Case{101, 4}}) {
    EXPECT_EQ(offers::PigBankEndGameWindow::FillStep(c.remaining), c.step) << c.remaining;
  }
}

}  // namespace
