#pragma once
#include "engine/Ref.h"
#include "src/run/level/Mission.h"

namespace dungeon {
class PlaceTrigger;
}

namespace run {

// Succeeds when a hero enters its place.
class GotoPlaceMission final : public Mission {
 public:
  void set_placeTrigger(dungeon::PlaceTrigger* trigger);
  void OnDestroy() override;

 protected:
  void OnStarted() override;

 private:
  void OnPlaceReached();

  engine::Ref<dungeon::PlaceTrigger> placeTrigger_;
  bool hung_ = false;
};

}  // namespace run
