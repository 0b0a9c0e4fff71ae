/*
 * Drives the free token pool, a stored count with a stored period start, through spending and
 * refilling. Each test loads a store, builds the counter panel over it, then either publishes the
 * pass update or lets the world's clock run. The outcome is read back from the store, the counter
 * and its texts, which have to agree. The store must be loaded before the panel is built, because
 * building already reads it and repairs a bad period start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/FreeTokens.h"
#include "src/run/GameModeController.h"
#include "src/shop/Tokens.h"
#include "src/ui/widgets/Timer.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using progression::FreeTokens;

constexpr std::int64_t kNow = 1'750'000'000;

// The menu's counter built over a loaded store, free tokens on, in adventure mode.
struct FreeTokensFixture : ::testing::Test {
  FreeTokensFixture() {
    core::TimeManager::SetServerTime(kNow);
    run::GameModeController::SetAdventureMode();
    FreeTokens::SetActive(true);
    // Only messages of the Error type are counted, so a test can demand exactly one for a bad
    // start and none for a normal refill.
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) ++errors;
    });
  }
  // The listener captures `this`, so it has to be removed before the fixture is gone. The active
  // flag is set through a static call and is switched off again so that it does not carry over to
  // another test.
  ~FreeTokensFixture() override {
    engine::Log::RemoveListener(logId);
    FreeTokens::SetActive(false);
  }

  // Loads the store, saves the run's token count, and only then builds the panel. A second call
  // moves `tokens` and `period` on to the new panel, and Text() follows it.
  FreeTokens& Build(engine::Json prefs, int runTokens = 0) {
    testing_support::LoadStore("a", std::move(prefs));
    shop::Tokens::SaveSimpleTokensGetted(runTokens);
    tokens = &testing_support::InstantiatePanel<FreeTokens>("FreeTokens");
    // Taken from the panel's own config in whole seconds, so the tests follow the authored
    // cooldown instead of repeating its length.
    period = static_cast<std::int64_t>(tokens->config().cooldown().GetDuration().TotalSeconds());
    return *tokens;
  }
  static void PassUpdated() { core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataUpdatedEvent>().Publish(); }
  static std::int64_t Now() { return core::TimeManager::GetUtcNow().ToUnixSeconds(); }
  static std::int64_t StoredStart() { return NetworkPrefs::GetLong(FreeTokens::kFreeTokensTimeKey); }
  engine::Text& Text(const char* path) const {
    return *tokens->transform().Find(path)->gameObject().GetComponent<engine::Text>();
  }

  // Coarse frames: the refills wait whole minutes of the game clock.
  testing_support::TestWorld world{1, 0.5f};
  // Declared after the world, so it is destroyed first, while the client it was made from still
  // exists.
  engine::ContextScope scope{world.client(0)};
  FreeTokens* tokens = nullptr;
  std::int64_t period = 0;
  int errors = 0;
  std::uint64_t logId = 0;
};

// With no pool key in the store the pool starts at the configured maximum and is stored at once.
// No period start is written, as a full pool has nothing to wait for.
TEST_F(FreeTokensFixture, ANewAccountStartsWithAFullPoolAndNoTimer) {
  FreeTokens& counter = Build(engine::Json::object());
  const int full = counter.config().maxTokens;
  EXPECT_EQ(NetworkPrefs::GetInt(FreeTokens::kFreeTokensKey), full);
  EXPECT_EQ(FreeTokens::maxFreeTokens(), full);
  const std::string shown = "<color=" + counter.config().tokenTextColor + ">" + std::to_string(full) + "</color>/" +
                            std::to_string(full);
  EXPECT_EQ(Text("tokensText").text(), shown);
  EXPECT_TRUE(Text("tokensText").gameObject().activeSelf());
  EXPECT_FALSE(counter.transform().Find("tokenWithTimerPanel")->gameObject().activeSelf());
  EXPECT_FALSE(counter.timer()->IsRunning());
  EXPECT_FALSE(NetworkPrefs::HasKey(FreeTokens::kFreeTokensTimeKey));
}

TEST_F(FreeTokensFixture, OffItHidesAndLeavesThePoolAlone) {
  // Has to come before Build, since the fixture's constructor has switched free tokens on. The
  // five run tokens and the pass update then leave the pool key unwritten.
  FreeTokens::SetActive(false);
  FreeTokens& counter = Build(engine::Json::object(), 5);
  EXPECT_FALSE(counter.gameObject().activeSelf());
  PassUpdated();
  EXPECT_FALSE(NetworkPrefs::HasKey(FreeTokens::kFreeTokensKey));
  EXPECT_TRUE(FreeTokens::CanSpawnTokens());
}

// The run's tokens leave the pool at the pass's update: once, in adventure mode only, never
// below 0; a full pool's first spending starts a refill period at that moment.
TEST_F(FreeTokensFixture, ThePassUpdateTakesTheRunsTokensOnce) {
  struct Case {
    const char* name;
    void (*mode)();
    int pool;
    int runTokens;
    int after;
  };
  const Case cases[] = {
      {"a run from a full pool", &run::GameModeController::SetAdventureMode, 200, 5, 195},
      {"more than the pool holds", &run::GameModeController::SetAdventureMode, 3, 5, 0},
      {"hard mode does not spend the pool", &run::GameModeController::SetHardMode, 200, 5, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is set before Build and still holds when the updates are published. With hard mode
    // the run's 5 tokens leave the pool at 200.
    c.mode();
    // A full pool keeps an old period start, which its first spending must not refill from.
    const std::int64_t start = c.pool == 200 ? kNow - 10 * 3600 : kNow;
    FreeTokens& counter =
        Build({{FreeTokens::kFreeTokensKey, c.pool}, {FreeTokens::kFreeTokensTimeKey, start}}, c.runTokens);
    const std::int64_t oldStart = StoredStart();
    // A bank, then a tier skip: two updates after one run.
    PassUpdated();
    // With the run's count back at 0 the second update has nothing more to take: 200 goes to 195
    // at the first update and stays there.
    shop::Tokens::SaveSimpleTokensGetted(0);
    PassUpdated();
    EXPECT_EQ(counter.freeTokens(), c.after);
    EXPECT_EQ(FreeTokens::GetFreeTokens(), c.after);
    // Only the first case enters here: 200 is the maximum and 195 is below it. The stored start
    // jumps from ten hours ago to now, so those hours never count as refills. The third case keeps
    // its old start, and the 3 to 0 case matches neither branch.
    if (c.pool == counter.config().maxTokens && c.after < c.pool) {
      EXPECT_EQ(StoredStart(), Now());
      EXPECT_TRUE(counter.timer()->IsRunning());
      EXPECT_FALSE(Text("tokensText").gameObject().activeSelf());
      EXPECT_TRUE(counter.transform().Find("tokenWithTimerPanel")->gameObject().activeSelf());
      EXPECT_EQ(Text("tokenWithTimerPanel/tokenWithTimerText").text(),
                "<color=" + counter.config().tokenTextColor + ">195</color>/200");
    } else if (c.after == c.pool) {
      EXPECT_EQ(StoredStart(), oldStart);
    }
    // The counter is destroyed and a frame run before the next Build, so the next case's updates
    // are meant for its own counter alone.
    engine::Destroy(counter.gameObject());
    world.Step();
  }
  run::GameModeController::SetAdventureMode();
}

TEST_F(FreeTokensFixture, TimePassedRefillsByWholePeriodsAndKeepsTheRhythm) {
  // 3.5 periods since the start: 3 refills, the next half a period later.
  FreeTokens& counter = Build({{FreeTokens::kFreeTokensKey, 10}, {FreeTokens::kFreeTokensTimeKey, kNow}});
  // Multiplying before dividing keeps the half period, losing at most half a second when the
  // period is odd. The start is written after Build, so the refill comes from the pass update and
  // not from building.
  const std::int64_t start = Now() - period * 7 / 2;
  NetworkPrefs::SetLong(FreeTokens::kFreeTokensTimeKey, start);
  PassUpdated();
  const int add = counter.config().addTokens;
  EXPECT_EQ(counter.freeTokens(), 10 + 3 * add);
  EXPECT_EQ(NetworkPrefs::GetInt(FreeTokens::kFreeTokensKey), 10 + 3 * add);
  // The start moves on by three whole periods rather than to now. The half period already served
  // is kept, so the fourth refill is due after another half.
  EXPECT_EQ(StoredStart(), start + 3 * period);
  // Stops two seconds short of the fourth refill, where nothing may change yet; the three seconds
  // that follow carry the clock past it.
  world.RunFor(static_cast<double>(period) / 2 - 2);
  EXPECT_EQ(counter.freeTokens(), 10 + 3 * add);
  world.RunFor(3);
  EXPECT_EQ(counter.freeTokens(), 10 + 4 * add);
  EXPECT_EQ(StoredStart(), start + 4 * period);
  EXPECT_TRUE(counter.timer()->IsRunning());
  EXPECT_EQ(errors, 0);
}

TEST_F(FreeTokensFixture, TheRefillStopsAtTheFullPool) {
  FreeTokens& counter = Build({{FreeTokens::kFreeTokensKey, 199}, {FreeTokens::kFreeTokensTimeKey, kNow}});
  // Five periods are due but the pool lacks a single token, so the result is cut to the maximum.
  const std::int64_t start = Now() - period * 5;
  NetworkPrefs::SetLong(FreeTokens::kFreeTokensTimeKey, start);
  PassUpdated();
  EXPECT_EQ(counter.freeTokens(), counter.config().maxTokens);
  EXPECT_FALSE(counter.timer()->IsRunning());
  EXPECT_TRUE(Text("tokensText").gameObject().activeSelf());
  // The start stays where it was while full.
  EXPECT_EQ(StoredStart(), start);

  // Counted down to the end: one refill fills the pool and no timer is left.
  Build({{FreeTokens::kFreeTokensKey, 199}, {FreeTokens::kFreeTokensTimeKey, kNow}});
  // Read through `tokens`, because `counter` still refers to the first panel.
  EXPECT_TRUE(tokens->timer()->IsRunning());
  world.RunFor(static_cast<double>(period) + 2);
  EXPECT_EQ(tokens->freeTokens(), 200);
  EXPECT_FALSE(tokens->timer()->IsRunning());
  EXPECT_EQ(Text("timer").text(), "");
}

TEST_F(FreeTokensFixture, AnUnreadablePeriodStartRestartsThePeriodNow) {
  // Three kinds of bad start: a text, a moment an hour ahead and a negative number. Each logs one
  // error, leaves the pool at 10 and is replaced by the current time.
  const engine::Json starts[] = {"yesterday", kNow + 3600, -5};
  for (const engine::Json& stored : starts) {
    SCOPED_TRACE(stored.dump());
    errors = 0;
    FreeTokens& counter = Build({{FreeTokens::kFreeTokensKey, 10}, {FreeTokens::kFreeTokensTimeKey, stored}});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(counter.freeTokens(), 10);
    EXPECT_EQ(StoredStart(), Now());
    // A whole period from the restart brings exactly one refill, which shows that the bad value
    // added no time already served.
    world.RunFor(static_cast<double>(period) + 2);
    EXPECT_EQ(counter.freeTokens(), 10 + counter.config().addTokens);
    engine::Destroy(counter.gameObject());
    world.Step();
  }
}

}  // namespace
