/*
 * Keeps two reminders scheduled at the player's usual time of day. When the login event arrives,
 * the play history is loaded first, because the fire times are computed from it; then the
 * reminders of the previous run are cancelled and new ones set for two consecutive days.
 * Notification ids and dates live in the device settings, which is how one run can cancel what
 * another scheduled.
 */
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/SmartNotifications.h"

#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "src/core/time/MobileNotifications.h"
#include "src/core/time/PlayerSessions.h"
#include "src/core/time/TimeManager.h"

namespace core {

using engine::DateTime;
using engine::DeviceSettings;
using engine::TimeSpan;

namespace {
// These keys name stored values, so their spelling must stay: under another key the old ids would
// not be found and their notifications could not be cancelled.
constexpr std::string_view kFirstId = "SmartNotifiction_1_ID";
constexpr std::string_view kSecondId = "SmartNotifiction_2_ID";
constexpr std::string_view kFirstDate = "SmartNotificationFirstDate";
constexpr std::string_view kLastUpdateDate = "SmartNotificationLastUpdateDate";
}  // namespace

struct SmartNotifications::State {
  engine::Ref<SmartNotifications> instance;
  bool isReady = false;
};

void SmartNotifications::Awake() {
  State& state = engine::ClientStatic<State>();
  if (state.instance) {
    // Leaves before subscribing, so a duplicate does not react to the login event.
    engine::Destroy(gameObject());
    return;
  }
  subs_.Add<LoginNetPrefsReadyEvent>(this, &SmartNotifications::OnPrefsLoaded);
  state.instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void SmartNotifications::OnPrefsLoaded(const Untyped&) {
  State& state = engine::ClientStatic<State>();
  // The flag is shared client state, so a repeated event does not reschedule.
  if (state.isReady) return;
  PlayerSessions* sessions = playerSessions_ ? playerSessions_.get() : gameObject().GetComponent<PlayerSessions>();
  if (sessions) sessions->LoadSessions();
  UpdateNotifications();
  state.isReady = true;
}

void SmartNotifications::UpdateNotifications() {
  const DateTime now = TimeManager::GetLocalTime();
  // Cancelling comes before every early return below, so those paths leave neither saved reminder
  // pending.
  MobileNotifications::CancelNotification(DeviceSettings::GetInt(kFirstId));
  MobileNotifications::CancelNotification(DeviceSettings::GetInt(kSecondId));

  DateTime firstDay;
  const std::string firstDate = DeviceSettings::GetString(kFirstDate);
  if (firstDate.empty()) {
    DeviceSettings::SetString(kFirstDate, now.ToString(DATE_FORMAT));
    firstDay = now.AddDays(1);
  } else {
    DateTime first;
    if (!DateTime::TryParseExact(firstDate, DATE_FORMAT, first)) {
      engine::Log::Error("SmartNotifications: unreadable " + std::string(kFirstDate) + " \"" + firstDate + "\"");
      return;
    }
    // On the first day the reminders fall on the next two days; on later days they start one day
    // further off. With a first run on the 1st, that day sets the 2nd and 3rd, and a run on the
    // 2nd sets the 4th and 5th.
    if (first.Date() == now.Date()) {
      firstDay = now.AddDays(1);
    } else {
      DateTime lastUpdate;
      const std::string lastText = DeviceSettings::GetString(kLastUpdateDate);
      if (!DateTime::TryParseExact(lastText, DATE_FORMAT, lastUpdate)) {
        engine::Log::Error("SmartNotifications: unreadable " + std::string(kLastUpdateDate) + " \"" + lastText + "\"");
        return;
      }
      // Three full days or more since the last update end the reminders: nothing is scheduled or
      // saved.
      if ((now - lastUpdate).Days() > 2) return;
      firstDay = now.AddDays(2);
    }
  }
  const DateTime secondDay = firstDay.AddDays(1);
  DeviceSettings::SetInt(kFirstId, MakeSchedule(now, firstDay));
  DeviceSettings::SetInt(kSecondId, MakeSchedule(now, secondDay));
  DeviceSettings::SetString(kLastUpdateDate, now.ToString(DATE_FORMAT));
}

int SmartNotifications::MakeSchedule(DateTime now, DateTime day) {
  // The kind of the target day picks the history, so a reminder set on Friday for Saturday uses
  // weekend play.
  const DateTime usual = PlayerSessions::GetMostFrequentActiveSessionTime(TimeManager::IsWeekend(day));
  // Only the time of day is taken from usual, whose date is not the target's. Since day is at
  // least tomorrow, the delay from now stays positive.
  const DateTime fireTime = day.Date() + TimeSpan(usual.Hour(), usual.Minute(), usual.Second());
  return MobileNotifications::ScheduleNotification(std::string(TITLE),
                                                   engine::Localization::Translate("tkEnergyIsFull"),
                                                   fireTime - now);
}

}  // namespace core
