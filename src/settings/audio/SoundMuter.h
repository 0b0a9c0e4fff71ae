#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace settings {

// Silences the game while the application is in the background during a room game, and brings
// the volume back gently on the return. The volume returned to is the one found at the first
// pause, so a pause during a fade-back does not keep the lower level.
class SoundMuter final : public engine::Component {
 public:
  static constexpr float kReturnDelay = 0.25f;

  // Volume units a second of the fade-back.
  void set_speed(float speed) { speed_ = speed; }
  float curVolume() const { return curVolume_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;

  engine::Routine IncreaseVolume();

 private:
  float speed_ = 1;
  float curVolume_ = 1;
  bool isSetted_ = false;
  engine::Coroutine fadeBack_;
};

}  // namespace settings
