#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class BossSpawner;
}

namespace mobai {

// The boss holds back while its room's adds live: done once it is the room's last fight mob, or
// after waitingTime seconds whatever is left.
class BossWaitForKillAllMobs : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float waitingTime_ = 20.0f;
  float remaining_ = 0;
  engine::Ref<mobskills::BossSpawner> arena_;
};

}  // namespace mobai
