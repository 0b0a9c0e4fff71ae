#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/run/level/Mission.h"

namespace player {
class Health;
}

namespace run {

// Fails when the defended object dies; it has no success of its own.
class DefMission final : public Mission {
 public:
  void set_defObjectHealth(player::Health* health);
  void OnDestroy() override;

 protected:
  void OnStarted() override;

 private:
  engine::Ref<player::Health> defObjectHealth_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace run
