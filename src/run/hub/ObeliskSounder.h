#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dungeon {
class ObeliskAnimationEvents;
}

namespace run {

// The obelisk's sounds: each arming is heard at the next start of its clip only, the stand sound
// following a little later.
class ObeliskSounder final : public engine::Component {
 public:
  std::string obeliskUpSoundName = "obeliskUpSound";
  std::string obeliskDownSoundName = "obeliskDownSound";
  std::string obeliskStandSoundName = "obeliskStandSound";

  void SetAnimationEvents(dungeon::ObeliskAnimationEvents* events);
  void ArmRiseSounds() { riseArmed_ = true; }
  void ArmSinkSounds() { sinkArmed_ = true; }

  void OnDestroy() override;

 private:
  void Unhook();
  void Play(const std::string& name, float standDelay);
  engine::Routine PlayStand(float delay);

  engine::Ref<dungeon::ObeliskAnimationEvents> events_;
  std::uint64_t upId_ = 0;
  std::uint64_t downId_ = 0;
  bool riseArmed_ = false;
  bool sinkArmed_ = false;
};

}  // namespace run
