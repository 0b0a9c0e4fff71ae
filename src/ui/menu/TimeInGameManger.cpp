#include "src/ui/menu/TimeInGameManger.h"

#include <limits>
#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/menu/TimeInGame.h"

namespace ui {

namespace {
struct PlayTimeAdded {
  bool added = false;
};

// The last launch's seconds; 0 when absent, and when unreadable (logged).
int EndPlayTime() {
  using engine::DeviceSettings;
  if (!DeviceSettings::HasKey(TimeInGameManger::kEndPlayTimeKey)) return 0;
  constexpr int kNone = std::numeric_limits<int>::min();
  const int seconds = DeviceSettings::GetInt(TimeInGameManger::kEndPlayTimeKey, kNone);
  if (seconds == kNone || seconds < 0) {
    engine::Log::Error(std::string("Unreadable \"") + TimeInGameManger::kEndPlayTimeKey + "\", read as absent");
    return 0;
  }
  return seconds;
}
}  // namespace

void TimeInGameManger::Start() {
  if (!engine::Singleton<TimeInGameManger>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &TimeInGameManger::OnStoreReady);
}

// The store loads again on a re-login: the launch's time is added the first time only, and dropped
// from the device so that a later process does not add it again.
void TimeInGameManger::OnStoreReady() {
  PlayTimeAdded& once = engine::ClientStatic<PlayTimeAdded>();
  if (once.added) return;
  once.added = true;
  const int total = backend::NetworkPrefs::GetInt(kTotalKey, 0) + EndPlayTime();
  engine::DeviceSettings::DeleteKey(kEndPlayTimeKey);
  backend::NetworkPrefs::SetInt(kTotalKey, total);
  backend::GameAnalytics::SendEvent(kTotalKey, "time_in_game", total, true);
}

// The counter has stored all but its last seconds; those wait on the device, on top of a last
// launch's that never reached a ready store, so nothing is lost and nothing is added twice.
void TimeInGameManger::OnApplicationQuit() {
  const TimeInGame* counter = TimeInGame::Get();
  const int unsaved = counter ? counter->unsavedSeconds() : 0;
  engine::DeviceSettings::SetInt(kEndPlayTimeKey, EndPlayTime() + unsaved);
}

}  // namespace ui
