/*
 * Calls every listener on the client where Run is called, with no check for the master. The
 * once-only flag is set before the calls, and the listeners are copied first, so one may
 * unsubscribe while it runs.
 */
#include "src/dungeon/VendorTrigger.h"

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"

namespace dungeon {

void VendorTrigger::Run() {
  if (runsOneTime_ && alreadyWasRun_) return;
  engine::Log::Info("trigger run: " + triggerName_);
  alreadyWasRun_ = true;
  const std::vector<Handler> listeners = onTrigger_;
  for (const Handler& handler : listeners) handler(core::Untyped{});
}

void VendorTrigger::Unsubscribe(const Handler& handler) {
  // Removes the newest equal handler alone; an older duplicate stays subscribed.
  for (auto it = onTrigger_.rbegin(); it != onTrigger_.rend(); ++it) {
    if (*it == handler) {
      onTrigger_.erase(std::next(it).base());
      return;
    }
  }
}

bool VendorTrigger::Present(const VendorTrigger* trigger, const char* name) {
  if (!trigger) engine::Log::Error(std::string("tradeController. ") + name + " == null");
  return trigger != nullptr;
}

std::string VendorTrigger::GetNameOfTriggeredPlayer() const {
  const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
  return local ? local->nickName : std::string();
}

}  // namespace dungeon
