#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class Animator;
}

namespace mobai {

// Lets the float paramaterName of model's animator (the mob's when model is unset) fall from 1.9 to
// 0 at 10 a second, on this client only; running until it is 0, then success. A start while it
// falls joins that fall.
class SetSmoothFloatParametr : public engine::bt::ActionTask {
 public:
  static constexpr float kStartValue = 1.9f;
  static constexpr float kFallPerSecond = 10.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Fall();

  engine::bt::SharedObject model_;
  engine::bt::SharedString paramaterName_;
  float curVal_ = 0;
  int hashID_ = 0;
  engine::Ref<engine::Animator> animator_;
  bool isRun_ = false;
};

}  // namespace mobai
