/*
 * Runs a trigger after a delay of time_ seconds, started by level load, by another trigger's run
 * or by a direct Run.
 */
#include "src/dungeon/TimerTrigger.h"

namespace dungeon {

void TimerTrigger::Start() {
  if (startOnLevelLoad_) {
    StartCoroutine(WaitAndTrigger());
  } else if (activateTrigger_) {
    activateTrigger_->Subscribe(this, &TimerTrigger::TimerRun);
  }
}

void TimerTrigger::OnDisable() {
  if (!startOnLevelLoad_ && activateTrigger_) activateTrigger_->Unsubscribe(this, &TimerTrigger::TimerRun);
}

void TimerTrigger::Run(std::int32_t) { StartCoroutine(WaitAndTrigger()); }
void TimerTrigger::TimerRun(std::int32_t) { StartCoroutine(WaitAndTrigger()); }

engine::Routine TimerTrigger::WaitAndTrigger() {
  co_await engine::WaitForSeconds{time_};
  // Run itself starts the wait, so calling it here instead of RunBase would loop.
  RunBase(0);
}

}  // namespace dungeon
