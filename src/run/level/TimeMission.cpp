#include "src/run/level/TimeMission.h"

#include <algorithm>

#include "engine/Format.h"
#include "realtime/RealtimeClient.h"

namespace run {

void TimeMission::OnStarted() {
  startTime_ = realtime::RealtimeClient::Get().time();
  StartCoroutine(Countdown());
}

int TimeMission::SecondsLeft() const {
  const double endTime = startTime_ + duration_;
  return static_cast<int>(endTime - realtime::RealtimeClient::Get().time());
}

// A stalled frame may carry the clock past the end: the text stops at 00:00 rather than going negative.
void TimeMission::ShowTime(int secondsLeft) {
  const int t = std::max(secondsLeft, 0);
  UpdateTitle(engine::Format("{0} ({1:00}:{2:00})", title(), t / 60, t % 60));
}

// Once a second; the last second shows 00:00 before the mission succeeds.
engine::Routine TimeMission::Countdown() {
  int t = SecondsLeft();
  ShowTime(t);
  while (t > 0) {
    t = SecondsLeft();
    ShowTime(t);
    co_await engine::WaitForSeconds{1.0f};
  }
  Finish();
}

}  // namespace run
