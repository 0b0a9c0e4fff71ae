#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace events {

// The object, kept across scene loads, on which the events manager's waits run (the points batch
// and the resends of finished runs); the manager itself is per-client state.
class GameEventsRoutines final : public engine::Component {
 public:
  static GameEventsRoutines* Get();

  // The first one stays; it makes the manager, so the manager hears the bus from the start.
  void Awake() override;

  // Runs then after seconds of game time, or of real time.
  void After(float seconds, bool realtime, std::function<void()> then);

 private:
  engine::Routine Wait(float seconds, bool realtime, std::function<void()> then);
};

}  // namespace events
