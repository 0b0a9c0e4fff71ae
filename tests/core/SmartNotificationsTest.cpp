/*
 * Tests reminder notifications and the stored play sessions they are based on by simulating
 * separate launches of the game. Each Launch builds a new context on the same data folder, sets
 * the clocks to a chosen local time, adds the components and publishes the login event, after
 * which the pending notifications can be read. Settings saved when one Launch ends are what the
 * next one loads, so launches must not overlap. Some tests write the session history directly in
 * place of playing it out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "services/LocalNotifications.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/DeviceClock.h"
#include "src/core/time/MobileNotifications.h"
#include "src/core/time/PlayerSessions.h"
#include "src/core/time/SmartNotifications.h"
#include "src/core/time/TimeManager.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// One launch of the game at a given local time (device and game clock agree, UTC offset 0).
class Launch {
 public:
  // The clocks are set before the components exist, so nothing starts at the real time. The login
  // event is published last, after the step has started the components that answer it.
  Launch(const std::filesystem::path& folder, DateTime local)
      : context_({.dataFolder = folder, .deviceId = "device"}), scope_(context_) {
    // With no offset, local time equals UTC, so the ticks of the local time can be reused as UTC
    // for the server time.
    engine::Device::Get().set_utcOffset(0);
    // Cleared first so that the next line measures the unshifted clock; a shift still in place
    // would make the new one wrong by that amount.
    engine::Singleton<core::DeviceClock>::Get().set_shift(TimeSpan(0));
    engine::Singleton<core::DeviceClock>::Get().set_shift(local - engine::Singleton<core::DeviceClock>::Get().UtcNow());
    core::TimeManager::SetServerTime(DateTime(local.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
    engine::GameObject& go = engine::GameObject::Create("Notifications");
    sessions = &go.AddComponent<core::PlayerSessions>();
    go.AddComponent<core::MobileNotifications>();
    go.AddComponent<core::SmartNotifications>();
    context_.Step(1.0f / 60.0f);  // starts the facade
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  }
  // The body runs before the members are destroyed, so the context is still current and its
  // settings can be written for the next launch.
  ~Launch() { engine::DeviceSettings::Save(); }
  void Quit() { sessions->OnApplicationQuit(); }
  const services::LocalNotifications& device() const { return services::LocalNotifications::Get(); }
  engine::Context& context() { return context_; }

  core::PlayerSessions* sessions;

 private:
  engine::Context context_;
  engine::ContextScope scope_;
};

class SmartNotificationsTest : public ::testing::Test {
 protected:
  // Shared by the launches of one test, and new for each test, so no history leaks between tests.
  testing_support::TempFolder folder;
};

// The device fires at its own clock, which runs on in real time beside the stepped game clock.
::testing::AssertionResult Near(DateTime actual, DateTime expected) {
  if ((actual - expected).Duration() <= TimeSpan::FromSeconds(2)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// Tuesday 5 March 2024.
const DateTime kTuesday(2024, 3, 5, 14, 0, 0);

TEST_F(SmartNotificationsTest, FirstLaunchRemindsOneAndTwoDaysAheadAtTheSessionStart) {
  Launch launch(folder.path(), kTuesday);
  const auto& pending = launch.device().pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_TRUE(Near(pending[0].fireTime, DateTime(2024, 3, 6, 14, 0, 0)));
  EXPECT_TRUE(Near(pending[1].fireTime, DateTime(2024, 3, 7, 14, 0, 0)));
  EXPECT_EQ(pending[0].title, "Velmora");
  EXPECT_EQ(pending[0].channelId, "VLM_notifications");
  ASSERT_EQ(launch.device().channels().size(), 1u);
  EXPECT_EQ(launch.device().channels()[0].name, "VLM Channel");
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();  // once per process
  EXPECT_EQ(launch.device().pending().size(), 2u);
}

TEST_F(SmartNotificationsTest, LaterDaysRemindTwoAndThreeDaysAheadAtTheUsualTimeAndAGapOfThreeDaysStops) {
  {
    Launch first(folder.path(), kTuesday.AddHours(5));  // 19:00
    first.context().RunFor(1.0);
    first.Quit();
  }
  // The device's session history: one hour from 19:00 gives a reminder at 18:50.
  engine::Context seed({.dataFolder = folder.path(), .deviceId = "device"});
  {
    engine::ContextScope scope(seed);
    engine::DeviceSettings::SetString("Sessions", R"([{"Start":"05.03.2024 19:00:00","End":"05.03.2024 20:00:00"}])");
    engine::DeviceSettings::Save();
  }
  {
    Launch second(folder.path(), DateTime(2024, 3, 6, 12, 0, 0));
    // These are the two reminders of the first launch. Cancelling them is what keeps later days
    // from piling up notifications.
    EXPECT_EQ(second.device().cancelled().size(), 2u);
    const auto& pending = second.device().pending();
    ASSERT_EQ(pending.size(), 2u);
    // Two days after 6 March, ten minutes before the stored 19:00 start.
    EXPECT_TRUE(Near(pending[0].fireTime, DateTime(2024, 3, 8, 18, 50, 0)));
    EXPECT_TRUE(Near(pending[1].fireTime, DateTime(2024, 3, 9, 18, 50, 0)));
  }
  // Noon on 9 March is exactly three days after the second launch. Both launches still cancel two
  // reminders, even though the earlier of them scheduled none.
  for (const DateTime later : {DateTime(2024, 3, 9, 12, 0, 0), DateTime(2024, 3, 10, 12, 0, 0)}) {
    Launch away(folder.path(), later);
    EXPECT_EQ(away.device().cancelled().size(), 2u);
    EXPECT_TRUE(away.device().pending().empty());
  }
}

TEST_F(SmartNotificationsTest, SessionsReopenWithinThreeMinutesAndKeepTheNewestTen) {
  // Reads the stored history through a context of its own, so it sees only what has been saved;
  // call it after the Launch before it has been destroyed.
  const auto storedCount = [&] {
    engine::Context probe({.dataFolder = folder.path(), .deviceId = "device"});
    engine::ContextScope scope(probe);
    return core::PlayerSessions::GetSessions("Sessions").size();
  };
  {
    Launch a(folder.path(), kTuesday);
    a.Quit();
  }
  {
    // The first session ended at about 14:00, so a start at 14:02 is within three minutes and
    // continues it, which keeps the 14:00 start.
    Launch b(folder.path(), kTuesday.AddMinutes(2));
    EXPECT_TRUE(Near(core::PlayerSessions::currentSession().Start, kTuesday));  // reopened
    b.Quit();
  }
  EXPECT_EQ(storedCount(), 1u);
  {
    // The reopened session ended at about 14:02. A start at 14:05:30 leaves a gap of 3.5 minutes,
    // so a new session begins.
    Launch c(folder.path(), kTuesday.AddMinutes(5.5));
    EXPECT_TRUE(Near(core::PlayerSessions::currentSession().Start, kTuesday.AddMinutes(5.5)));  // new
    c.Quit();
  }
  EXPECT_EQ(storedCount(), 2u);
  // These starts are an hour apart, so each adds a session: 2 + 9 = 11, of which ten are kept.
  for (int i = 0; i < 9; ++i) {
    Launch later(folder.path(), kTuesday.AddHours(i + 1));
    later.Quit();
  }
  EXPECT_EQ(storedCount(), 10u);
}

TEST_F(SmartNotificationsTest, UnreadableHistoryReadsAsEmpty) {
  engine::Context context({.dataFolder = folder.path(), .deviceId = "device"});
  engine::ContextScope scope(context);
  // Three ways to be unreadable: text that is not JSON, entries whose dates do not parse, and an
  // object where an array is expected.
  for (const char* text : {"not json", "[{\"Start\":\"bad\",\"End\":\"bad\"}]", "{}"}) {
    engine::DeviceSettings::SetString("Sessions", text);
    EXPECT_TRUE(core::PlayerSessions::GetSessions("Sessions").empty()) << text;
  }
}

TEST_F(SmartNotificationsTest, MostFrequentTimeOfSessionsAcrossMidnightIsTenToMidnight) {
  engine::Context context({.dataFolder = folder.path(), .deviceId = "device"});
  engine::ContextScope scope(context);
  engine::Device::Get().set_utcOffset(0);
  core::TimeManager::SetServerTime(DateTime(kTuesday.Ticks(), engine::DateTimeKind::Utc).ToUnixSeconds());
  // The session runs from 23:00 to 01:00, so its end has a smaller hour than its start. The same
  // text goes under both keys, so weekday and weekend history agree.
  engine::DeviceSettings::SetString("Sessions", R"([{"Start":"01.03.2024 23:00:00","End":"02.03.2024 01:00:00"}])");
  engine::DeviceSettings::SetString("WeekendSessions", R"([{"Start":"01.03.2024 23:00:00","End":"02.03.2024 01:00:00"}])");
  engine::GameObject::Create("Sessions").AddComponent<core::PlayerSessions>().LoadSessions();
  // Midnight at the start of the current day, 5 March 00:00, less ten minutes falls on the date
  // before.
  EXPECT_EQ(core::PlayerSessions::GetMostFrequentActiveSessionTime(false).ToString("dd.MM.yyyy HH:mm:ss"),
            "04.03.2024 23:50:00");
}

}  // namespace
