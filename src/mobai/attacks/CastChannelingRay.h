#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class ChannelRayController;
}

namespace mobai {

// Channels the mob's rays, count of them evenly around it, turning it rotateSpeed degrees a second
// for castTime seconds; the rays end with the task. Without the skill it fails.
class CastChannelingRay : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;
  void OnEnd() override;

 private:
  engine::Ref<mobskills::ChannelRayController> skill_;
  int count_ = 4;
  float castTime_ = 5;
  float rotateSpeed_ = 30;
  float elapsed_ = 0;
  bool casting_ = false;
};

}  // namespace mobai
