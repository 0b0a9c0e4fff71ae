/*
 * Turns a delay and a callback into a coroutine on a scene component, and creates the events
 * manager when that component awakes.
 */
#include "src/events/GameEventsRoutines.h"

#include <utility>

#include "engine/Singleton.h"
#include "src/events/GameEventsManager.h"

namespace events {

GameEventsRoutines* GameEventsRoutines::Get() { return engine::Singleton<GameEventsRoutines>::Get(); }

void GameEventsRoutines::Awake() {
  // A duplicate stops here and leaves the manager to the first one.
  if (!engine::Singleton<GameEventsRoutines>::KeepFirst(*this)) return;
  GameEventsManager::Get();
}

void GameEventsRoutines::After(float seconds, bool realtime, std::function<void()> then) {
  StartCoroutine(Wait(seconds, realtime, std::move(then)));
}

// The callback is taken by value, so the coroutine owns it throughout the wait.
engine::Routine GameEventsRoutines::Wait(float seconds, bool realtime, std::function<void()> then) {
  if (realtime) {
    co_await engine::WaitForSecondsRealtime{seconds};
  } else {
    co_await engine::WaitForSeconds{seconds};
  }
  then();
}

}  // namespace events
