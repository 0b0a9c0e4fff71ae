/*
 * Checks the countdown of the last-stand mode and the notice shown in the menu afterwards. The
 * fixture creates the timer panel and counts the time-over events while the tests let the world
 * run and read the labels. Ticks come once a second, so the run lengths are chosen to land between
 * two ticks. The notice test publishes the fade event itself instead of changing scenes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/LastStandMenuNotice.h"
#include "src/eventmodes/LevelTimer.h"
#include "src/modes/PointsEvents.h"
#include "src/run/SceneChanger.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::LevelTimer;

class LastStandClock : public ::testing::Test {
 protected:
  void SetUp() override {
    timer = &testing_support::InstantiatePanel<LevelTimer>("LevelTimer");
    // The handler captures the address of `overs` and adds one per event, so a repeated end would
    // show as 2.
    core::GlobalEventManager::Get().GetEvent<modes::OnTimeOverEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(this, [c = &overs] { ++*c; }));
  }
  // Looks at the whole parent chain, so a label under a hidden parent counts as hidden too.
  bool ClockShown() { return timer->timerText()->gameObject().activeInHierarchy(); }
  bool BigShown() { return timer->endTimerText()->gameObject().activeInHierarchy(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  LevelTimer* timer = nullptr;
  int overs = 0;
};

// Five minutes: nothing until the first tick shows 04:59, the big seconds from 10 down to 1, and
// at zero both labels go and the time is over once.
TEST_F(LastStandClock, FiveMinutesCountDownToTheBigSecondsAndEndOnce) {
  timer->SetStartTime(300);
  EXPECT_EQ(timer->minutes(), 5);
  EXPECT_EQ(timer->seconds(), 0);
  timer->RunTimer();
  world.RunFor(0.5);
  EXPECT_EQ(timer->timerText()->text(), "") << "not shown before the first tick";
  // This brings the total to 1.1 seconds, just past the first tick. Each later one-second run then
  // crosses exactly one tick with 0.1 to spare.
  world.RunFor(0.6);
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  // The strings expected below depend on this translated format, so a changed translation stops
  // the test here with a clear cause.
  ASSERT_EQ(format, "d:h:m:s");
  EXPECT_EQ(timer->timerText()->text(), "04<size=23>m</size>:59<size=23>s");
  EXPECT_TRUE(ClockShown());
  EXPECT_FALSE(BigShown());

  timer->RunTimer();  // a second start changes nothing
  // Skips ahead while the timer runs. One tick later 11 is still on the ordinary clock, and the
  // next tick, at 10, switches to the big label.
  timer->SetTime(0, 12);
  world.RunFor(1.0);
  EXPECT_EQ(timer->timerText()->text(), "00<size=23>m</size>:11<size=23>s");
  for (int second = 10; second >= 1; --second) {
    world.RunFor(1.0);
    EXPECT_FALSE(ClockShown()) << second;
    ASSERT_TRUE(BigShown()) << second;
    EXPECT_EQ(timer->endTimerText()->text(), std::to_string(second));
  }
  EXPECT_EQ(overs, 0);
  world.RunFor(1.0);
  EXPECT_FALSE(ClockShown());
  EXPECT_FALSE(BigShown());
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(timer->isRunning());
  // After the end nothing ticks any more, so the count stays at one.
  world.RunFor(3.0);
  EXPECT_EQ(overs, 1);
}

TEST_F(LastStandClock, TakenSecondsNeverLeaveANegativeTimeAndNothingIsTakenWhileStopped) {
  // 125 seconds are 2:05. Taking 30 is ignored while stopped; once running, 125 - 66 leaves 59,
  // and taking 600 from that stops at zero.
  timer->SetStartTime(125);
  timer->ReduceTime(30);
  EXPECT_EQ(timer->minutes() * 60 + timer->seconds(), 125) << "not running";
  timer->RunTimer();
  timer->ReduceTime(66);
  EXPECT_EQ(timer->minutes(), 0);
  EXPECT_EQ(timer->seconds(), 59);
  timer->ReduceTime(600);
  EXPECT_EQ(timer->minutes(), 0);
  EXPECT_EQ(timer->seconds(), 0);
  // Reaching zero by a reduction doesn't end the time by itself. The following tick does, without
  // going below zero or showing the big label.
  world.RunFor(1.1);
  EXPECT_EQ(overs, 1) << "the next tick ends it";
  EXPECT_EQ(timer->seconds(), 0);
  EXPECT_FALSE(BigShown());
}

// The reason a run sent the player home shows once the menu has faded in, once.
TEST(LastStandMenuNoticeTest, TheReasonShowsWhenTheMenuFadesInAndOnlyOnce) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  auto& notice = testing_support::InstantiatePanel<eventmodes::LastStandMenuNotice>("LastStandMenuNotice");
  auto fadeIn = [] { core::GlobalEventManager::Get().GetEvent<run::OnScreenChangerFadeOutEvent>().Publish(); };
  // With no reason left behind, a fade-in shows nothing.
  fadeIn();
  EXPECT_FALSE(notice.isShown()) << "nothing to tell";
  eventmodes::LastStandMenuNotice::Leave("tkLastStandStartFailed");
  fadeIn();
  ASSERT_TRUE(notice.isShown());
  EXPECT_EQ(notice.text()->text(), engine::Localization::Translate("tkLastStandStartFailed"));
  // The comparison above would also hold if the translation merely returned its key, so this rules
  // that out.
  EXPECT_NE(notice.text()->text(), "tkLastStandStartFailed") << "a translated text";
  // Showing the notice clears the stored reason, so it isn't kept for a later fade-in.
  EXPECT_TRUE(eventmodes::LastStandMenuNotice::pendingTerm().empty());
}

}  // namespace
