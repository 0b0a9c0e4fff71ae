#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MeshShape;
class MethodTable;
}  // namespace engine

namespace dungeon {

// The end room's fire floor: the boss's tree starts it on the master, which draws one of the
// patterns of data/extras/FireFloorAnimationsMap.json and has every client play it. While a pattern
// runs the floor glows, warning before each burning frame.
class FireFloor final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The glowing plate, a template value.
  void SetPlate(engine::MeshShape& plate);

  // Every client takes it as its end room's floor.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  bool IsFloorActive() const { return isActive_; }
  // Master: a random pattern on every client.
  void ActivateFireFloor();
  // Remote call, from the master: the pattern's index in the map; one outside it is logged.
  void PlayAnimationRPC(std::int32_t index);

 private:
  engine::Routine PlayAnimation(int index);
  void Glow(bool shown, bool burning);

  engine::Ref<engine::MeshShape> plate_;
  bool isActive_ = false;
  engine::Coroutine animation_;
};

}  // namespace dungeon
