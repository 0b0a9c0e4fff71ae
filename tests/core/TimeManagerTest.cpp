/*
 * Tests the game clock, its calendar helpers and its texts for remaining time. UtcNow follows the
 * device clock until SetServerTime anchors it; from then on it advances with elapsed time and
 * ignores device changes. Only the first anchor in a context counts, so tests that need different
 * moments use different contexts. Expected texts are put together from the unit names of the
 * current language, so they hold for any translation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/time/DeviceClock.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"

namespace {

using core::TimeManager;
using core::TimeStringFormat;
using engine::DateTime;
using engine::TimeSpan;

class TimeManagerTest : public ::testing::Test {
 protected:
  // Runs after the context and scope members are built, so the offset is set on this test's own
  // device.
  TimeManagerTest() { engine::Device::Get().set_utcOffset(0); }
  // Anchors the clock so that local time reads the given moment.
  void AnchorAt(DateTime local) { TimeManager::SetServerTime(DateTime(local.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds()); }

  engine::Context context;
  engine::ContextScope scope{context};
};

TEST_F(TimeManagerTest, DeviceClockUntilAnchoredThenDeviceChangesDoNotMoveIt) {
  engine::Singleton<core::DeviceClock>::Get().set_shift(TimeSpan::FromDays(3));
  // The margin of one second covers the time that passes between the two readings.
  EXPECT_LT((TimeManager::UtcNow() - engine::Singleton<core::DeviceClock>::Get().UtcNow()).Duration(), TimeSpan::FromSeconds(1));

  TimeManager::SetServerTime(1'700'000'000);
  TimeManager::SetServerTime(1'800'000'000);  // ignored
  // A jump of 40 days back would be plain to see in the elapsed seconds if the anchored clock
  // still followed the device.
  engine::Singleton<core::DeviceClock>::Get().set_shift(TimeSpan::FromDays(-40));
  context.RunFor(2.0);
  const std::int64_t elapsed = TimeManager::GetUnixTimeSeconds(TimeManager::UtcNow()) - 1'700'000'000;
  // Two seconds were run; the upper bound leaves one more for real time and rounding to whole
  // seconds.
  EXPECT_GE(elapsed, 2);
  EXPECT_LE(elapsed, 3);
}

// A local moment and the next 01:00 and 06:00 after it. An exact hit counts as past: at 01:00:00
// the next 01:00 is on the following day.
struct CalendarCase {
  DateTime local;
  DateTime next1AM;
  DateTime next6AM;
};

TEST(TimeManagerCalendar, Next1AMAnd6AM) {
  const std::vector<CalendarCase> cases = {
      {DateTime(2024, 3, 5, 0, 0, 0), DateTime(2024, 3, 5, 1, 0, 0), DateTime(2024, 3, 5, 6, 0, 0)},
      {DateTime(2024, 3, 5, 0, 59, 59), DateTime(2024, 3, 5, 1, 0, 0), DateTime(2024, 3, 5, 6, 0, 0)},
      {DateTime(2024, 3, 5, 1, 0, 0), DateTime(2024, 3, 6, 1, 0, 0), DateTime(2024, 3, 5, 6, 0, 0)},
      {DateTime(2024, 3, 5, 5, 59, 59), DateTime(2024, 3, 6, 1, 0, 0), DateTime(2024, 3, 5, 6, 0, 0)},
      {DateTime(2024, 3, 5, 6, 0, 0), DateTime(2024, 3, 6, 1, 0, 0), DateTime(2024, 3, 6, 6, 0, 0)},
      {DateTime(2024, 12, 31, 23, 59, 59), DateTime(2025, 1, 1, 1, 0, 0), DateTime(2025, 1, 1, 6, 0, 0)},
  };
  for (const CalendarCase& c : cases) {
    // Each case needs a new context because a second SetServerTime in the same one is ignored.
    engine::Context context;
    engine::ContextScope scope(context);
    engine::Device::Get().set_utcOffset(120);  // local = UTC + 2 h
    // Turns the local time into UTC for the anchor. Local midnight on 5 March becomes 22:00 UTC on
    // 4 March, so using the UTC date by mistake would give the wrong day.
    TimeManager::SetServerTime(DateTime(c.local.AddHours(-2).Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
    EXPECT_EQ(TimeManager::Get1AM().Ticks(), c.next1AM.Ticks()) << c.local.ToString();
    EXPECT_EQ(TimeManager::Get6AM().Ticks(), c.next6AM.Ticks()) << c.local.ToString();
    EXPECT_EQ(TimeManager::GetToday().Ticks(), c.local.Date().Ticks());
  }
}

TEST_F(TimeManagerTest, DeveloperDaysMoveLocalTimeAlwaysAndUtcOnlyWithAPanel) {
  AnchorAt(DateTime(2024, 3, 5, 12, 0, 0));
  EXPECT_EQ(TimeManager::GetLocalTime().Date().Ticks(), DateTime(2024, 3, 5).Ticks());  // no reader: no offset
  devtools::DeveloperSetting::SetOn(true);
  for (const int days : {2, -1}) {
    devtools::CheatPanel::SetDaysReader([days] { return days; });
    // A reader alone moves only local time, to 7 March for 2 days and to 4 March for -1; UTC stays
    // on 5 March.
    EXPECT_EQ(TimeManager::GetUtcNow().Date().Ticks(), DateTime(2024, 3, 5).Ticks());
    EXPECT_EQ(TimeManager::GetLocalTime().Date().Ticks(), DateTime(2024, 3, 5).AddDays(days).Ticks());
  }
  // The loop left a reader that returns -1, so it is set to 2 again before the panel is created.
  devtools::CheatPanel::SetDaysReader([] { return 2; });
  engine::GameObject::Create("Cheats").AddComponent<devtools::CheatPanel>();
  EXPECT_EQ(TimeManager::GetUtcNow().Date().Ticks(), DateTime(2024, 3, 7).Ticks());
}

TEST(TimeManagerUnix, RoundTripAndWeekend) {
  // The cases start at the epoch itself, and the last is too large for a signed 32-bit integer.
  for (const std::int64_t x : {0LL, 1LL, 1'700'000'000LL, 4'102'444'800LL}) {
    EXPECT_EQ(TimeManager::GetUnixTimeSeconds(TimeManager::GetDateTimeFromUnixSeconds(x)), x);
  }
  // A Saturday, a Sunday and the Monday after them.
  EXPECT_TRUE(TimeManager::IsWeekend(DateTime(2024, 3, 9)));
  EXPECT_TRUE(TimeManager::IsWeekend(DateTime(2024, 3, 10)));
  EXPECT_FALSE(TimeManager::IsWeekend(DateTime(2024, 3, 11)));
}

// The unit texts of the current language, as the texts use them.
std::vector<std::string> Units() {
  std::vector<std::string> units;
  std::string terms = engine::Localization::Translate("tkTimeFormat");
  std::size_t from = 0;
  // Takes the text before each colon and moves on past it, stopping at four units or when no colon
  // is left.
  for (std::size_t colon; units.size() < 4 && (colon = terms.find(':', from)) != std::string::npos; from = colon + 1) {
    units.push_back(terms.substr(from, colon - from));
  }
  // The last unit has no colon after it, so it is the remaining text. Resizing then fills missing
  // units with empty strings: "a:b" gives "a", "b" and two empty ones, so indexes 0 to 3 are valid
  // for the callers.
  if (units.size() < 4) units.push_back(terms.substr(from));
  units.resize(4);
  return units;
}

TEST_F(TimeManagerTest, RemainingTimeTexts) {
  const auto u = Units();
  const engine::Color red(1, 0, 0, 1);
  // The space after the tag is part of the expected text, and no closing tag follows the remaining
  // time.
  const std::string tag = "<color=#FF0000> ";
  struct Case {
    TimeSpan span;
    std::string value;
  };
  // With no format given, the span picks its units: days, hours and minutes from a day up, minutes
  // and seconds below an hour, and seconds alone below a minute. The negative span of -3 minutes
  // and -7 seconds shows only its seconds part.
  const std::vector<Case> automatic = {
      {TimeSpan(1, 0, 5, 0), "1" + u[0] + " 0" + u[1] + " 5" + u[2]},
      {TimeSpan(0, 59, 59), "59" + u[2] + " 59" + u[3]},
      {TimeSpan(0, 0, 30), "30" + u[3]},
      {TimeSpan(0, 0, -3, -7), "-7" + u[3]},
  };
  for (const Case& c : automatic) EXPECT_EQ(TimeManager::GetTimeRemainTextColor(c.span, red), tag + c.value);

  const TimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(TimeManager::GetTimeRemainTextColor(span, red, TimeStringFormat::DHMS),
            tag + "1" + u[0] + " 2" + u[1] + " 3" + u[2] + " 4" + u[3]);
  // 26 hours are one day and 2 hours, and this format shows the hour part, not the total.
  EXPECT_EQ(TimeManager::GetTimeRemainTextColor(TimeSpan(26, 0, 0), red, TimeStringFormat::HMS),
            tag + "2" + u[1] + " 0" + u[2] + " 0" + u[3]);
  // A colour name that cannot be parsed falls back to white.
  EXPECT_EQ(TimeManager::GetTimeRemainTextColor(span, "not a colour", TimeStringFormat::S), "<color=#FFFFFF> 4" + u[3]);
  const std::string hms = "2" + u[1] + " 3" + u[2] + " 4" + u[3];
  // Given the same S format, the two labelled texts show hours, minutes and seconds, where
  // GetTimeRemainTextColor above shows seconds alone.
  EXPECT_EQ(TimeManager::GetEndsInLocalizedTimeText(span, engine::Color(0, 0, 1, 1), red, TimeStringFormat::S),
            "<color=#0000FF>" + engine::Localization::Translate("tkEndsIn") + "</color> " + tag + hms);
  EXPECT_EQ(TimeManager::GetStartsInLocalizedTimeText(span, red, TimeStringFormat::S),
            engine::Localization::Translate("tkStartsIn") + " " + tag + hms);
}

}  // namespace
