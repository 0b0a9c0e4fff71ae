#include "src/dungeon/TimerTrigger.h"

namespace dungeon {

void TimerTrigger::Start() {
  if (startOnLevelLoad) {
    StartCoroutine(WaitAndTrigger());
  } else if (activateTrigger) {
    activateTrigger->Subscribe(this, &TimerTrigger::TimerRun);
  }
}

void TimerTrigger::OnDisable() {
  if (!startOnLevelLoad && activateTrigger) activateTrigger->Unsubscribe(this, &TimerTrigger::TimerRun);
}

void TimerTrigger::Run(std::int32_t) { StartCoroutine(WaitAndTrigger()); }
void TimerTrigger::TimerRun(std::int32_t) { StartCoroutine(WaitAndTrigger()); }

engine::Routine TimerTrigger::WaitAndTrigger() {
  co_await engine::WaitForSeconds{time};
  RunBase(0);
}

}  // namespace dungeon
