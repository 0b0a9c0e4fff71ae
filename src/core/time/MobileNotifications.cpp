/*
 * Forwards static schedule and cancel calls to one platform implementation held in shared client
 * state. Start must run first, since it creates that implementation.
 */
#include "src/core/time/MobileNotifications.h"

#include "engine/Context.h"
#include "src/core/time/NotificationsAndroid.h"

namespace core {

struct MobileNotifications::State {
  std::unique_ptr<IMobileNotifications> mobileNotifications;
};

void MobileNotifications::Start() {
  State& state = engine::ClientStatic<State>();
  // A later component's Start keeps the existing implementation, so the channel is not registered
  // again.
  if (!state.mobileNotifications) state.mobileNotifications = std::make_unique<NotificationsAndroid>();
}

int MobileNotifications::ScheduleNotification(const std::string& title, const std::string& text,
                                              engine::TimeSpan delay) {
  const State& state = engine::ClientStatic<State>();
  return state.mobileNotifications ? state.mobileNotifications->ScheduleNotification(title, text, delay) : 0;
}

void MobileNotifications::CancelNotification(int id) {
  const State& state = engine::ClientStatic<State>();
  // Before Start there is nothing to cancel with, so the call is dropped, not queued.
  if (state.mobileNotifications) state.mobileNotifications->CancelNotification(id);
}

}  // namespace core
