/*
 * Checks a countdown that writes the time left into a label and reports ticks and its end, and a
 * cooldown that can be multiplied. The fixture sets the server time, hands the timer a label that
 * already has text, and subscribes its counters before any countdown starts, so the tick sent by
 * the start itself is counted. Tests then step the world and compare the label with the counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/widgets/TimeStampCooldown.h"
#include "src/ui/widgets/Timer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::TimeSpan;
using ui::TimeStampCooldown;
using ui::Timer;

constexpr std::int64_t kServerNow = 1'750'000'000;

// A timer with a label on the game clock, counting its ticks and ends.
struct TimerFixture : ::testing::Test {
  TimerFixture() {
    // Set before the timer exists, so no countdown starts on an unset clock.
    core::TimeManager::SetServerTime(kServerNow);
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Timer");
    label = &go.AddComponent<engine::Text>();
    label->set_text("stale");
    timer = &go.AddComponent<Timer>();
    timer->SetTimerText(label);
    timer->onTimerTick().Subscribe([this] { ++ticks; });
    timer->onTimerEnd().Subscribe([this] { ++ends; });
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::Text* label = nullptr;
  Timer* timer = nullptr;
  int ticks = 0;
  int ends = 0;
};

TEST_F(TimerFixture, LabelFormFollowsTheTimeLeft) {
  EXPECT_EQ(label->text(), "");  // emptied when taken
  const std::string prefix = "+1 " + engine::Localization::Translate("tkInTime") + " ";
  struct Case {
    const char* name;
    TimeSpan left;
    const char* shown;
  };
  const Case cases[] = {
      {"a day counts into the hours", TimeSpan(1, 0, 30, 0), "24H 30m"},
      {"hours hide the seconds", TimeSpan(26, 5, 59), "26H 5m"},
      {"a minute shows minutes and seconds", TimeSpan(0, 1, 0), "1m 0s"},
      {"under a minute: a space before the s", TimeSpan(0, 0, 59), "59 s"},
      {"a part second shows whole seconds", TimeSpan::FromMilliseconds(1500), "1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timer->StartTimer(c.left);
    EXPECT_EQ(label->text(), prefix + c.shown);
  }
  // One tick for each start: no time passes in the loop, so each came from StartTimer itself,
  // which also wrote the label.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(ends, 0);  // each start replaced the one before
}

TEST_F(TimerFixture, CountsDownOnTheClockAndEndsOnce) {
  engine::Localization::SetCurrentLanguage("Russian");
  // Half a second over whole seconds keeps the ticks, which land just past each second, off the
  // boundaries of the shown values.
  timer->StartTimer(TimeSpan::FromMilliseconds(62'500));
  EXPECT_EQ(label->text(), "+1 через 1m 2s");
  world.RunFor(3.5);
  EXPECT_EQ(label->text(), "+1 через 59 s");
  // One tick at the start and one just past each of seconds 1, 2 and 3. After the third, 59.5 s
  // are left, shown as 59.
  EXPECT_EQ(ticks, 4);
  world.RunFor(60.0);
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer->IsRunning());
  // The start and 62 whole seconds make 63. The end at 62.5 s adds no tick.
  EXPECT_EQ(ticks, 63);
}

TEST_F(TimerFixture, ANonPositiveDurationEndsAtOnceWithoutATick) {
  for (const TimeSpan d : {TimeSpan::Zero, TimeSpan(0, 0, -5)}) {
    timer->StartTimer(d);
  }
  // Both zero and minus five seconds report an end from within StartTimer, with no step needed.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerFixture, StopKeepsTheLabelAndNeverEnds) {
  timer->StartTimer(TimeSpan(0, 0, 5));
  world.RunFor(1.5);
  timer->StopTimer();
  const std::string shown = label->text();
  world.RunFor(10.0);
  EXPECT_EQ(label->text(), shown);
  EXPECT_EQ(ends, 0);

  timer->StartTimer(TimeSpan(0, 0, 3));
  // Long enough for the stopped countdown to run out too, had it survived; ends would then be 2.
  world.RunFor(10.0);
  EXPECT_EQ(ends, 1);  // one countdown, not two
}

TEST_F(TimerFixture, AnOwnerRestartsFromTheEnd) {
  // Subscribed after the fixture's counter, so ends already includes the current end when it is
  // read. Ends 1 and 2 start a new countdown from inside the callback and the third does not:
  // three times 2 s fits well into the 10 s.
  timer->onTimerEnd().Subscribe([this] {
    if (ends < 3) timer->StartTimer(TimeSpan(0, 0, 2));
  });
  timer->StartTimer(TimeSpan(0, 0, 2));
  world.RunFor(10.0);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(timer->IsRunning());
}

TEST(TimeStampCooldownTest, MultipliesFieldByFieldWithCarries) {
  struct Case {
    TimeStampCooldown cooldown;
    int factor;
    TimeSpan expected;
  };
  // The fields are days, hours, minutes and seconds. In the third row 50 s * 3 = 150 s, so 30 s
  // and carry 2; 150 + 2 minutes give 32 and carry 2; 60 + 2 hours give 14 and carry 2; 3 + 2 days
  // give 5.
  const Case cases[] = {
      {{0, 0, 30, 45}, 2, TimeSpan(1, 1, 30)},
      {{0, 0, 30, 45}, 0, TimeSpan::Zero},
      {{1, 20, 50, 50}, 3, TimeSpan(5, 14, 32, 30)},
      {{0, 0, 0, 59}, 1, TimeSpan(0, 0, 59)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(c.cooldown.GetMultCooldown(c.factor), c.expected);
    // Multiplying field by field has to agree with multiplying the whole duration in ticks, which
    // guards the expected values too.
    EXPECT_EQ(c.cooldown.GetMultCooldown(c.factor), TimeSpan(c.cooldown.GetDuration().Ticks() * c.factor));
  }
}

}  // namespace
