#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace player {
class MobHealth;
}

namespace settings {

class TrainigDummyUI;

// The tutorial level's training dummy: from the first hit it counts the damage dealt to it, the
// whole seconds and the damage per second, until timeToReset seconds pass without a hit.
class TrainingDummyController final : public engine::Component {
 public:
  // Set with the scene, before the dummy starts.
  void Setup(TrainigDummyUI* ui, float timeToReset);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int totalDmg() const { return totalDmg_; }
  float curTime() const { return curTime_; }
  bool isRun() const { return isRun_; }

 private:
  void OnDamaged(int value);
  engine::Routine CountSeconds();
  void ShowZero();

  engine::Ref<TrainigDummyUI> trainigDummyUI_;
  engine::Ref<player::MobHealth> health_;
  std::uint64_t damageListener_ = 0;
  float timeToReset_ = 5.0f;
  int totalDmg_ = 0;
  float curTime_ = 0;
  bool isRun_ = false;
  float lastDmgTime_ = 0;
  float startTime_ = 0;
};

}  // namespace settings
