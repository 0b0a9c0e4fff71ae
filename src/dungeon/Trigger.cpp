/*
 * Passes a run on to the subscribed listeners, on the master client alone. Run forwards to
 * RunBase, which checks for the master, then the once-only rule, then calls the listeners in the
 * order they subscribed. Subscribing tests for no duplicates, so a handler added twice is called
 * twice.
 */
#include "src/dungeon/Trigger.h"

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"

namespace dungeon {

namespace {
bool IsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }
constexpr const char* kHandlerText = "Action<int>";
}  // namespace

void Trigger::Run(std::int32_t data) { RunBase(data); }

void Trigger::RunBase(std::int32_t data) {
  if (!IsMaster()) {
    engine::Log::Info("trigger have not ran (not maser): " + triggerName_);
    return;
  }
  if (runsOneTime_ && alreadyWasRun_) return;
  engine::Log::Info("trigger run: " + triggerName_);
  // Set before the listeners are called, so a once-only trigger that a listener runs again stops
  // at the check above.
  alreadyWasRun_ = true;
  if (onTrigger_.empty()) {
    engine::Log::Info("Trigger: " + triggerName_ + " is empty");
    return;
  }
  // A copy: a listener may subscribe or unsubscribe while it runs.
  const std::vector<Handler> listeners = onTrigger_;
  for (const Handler& handler : listeners) handler(data);
}

// Listeners are kept on every client, so that a later master runs them too.
void Trigger::Subscribe(const Handler& handler) {
  engine::Log::Info("Subscribe to trigger " + triggerName_ + ": " + kHandlerText);
  onTrigger_.push_back(handler);
}

void Trigger::Unsubscribe(const Handler& handler) {
  engine::Log::Info("Unsubscribe from trigger " + triggerName_ + ": " + kHandlerText);
  // Searches from the back and removes one match: of A, B, A the last A goes and A, B stay.
  for (auto it = onTrigger_.rbegin(); it != onTrigger_.rend(); ++it) {
    if (*it == handler) {
      onTrigger_.erase(std::next(it).base());
      return;
    }
  }
}

std::string Trigger::GetNameOfTriggeredPlayer() const {
  const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
  return local ? local->nickName : std::string();
}

}  // namespace dungeon
