#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
}

namespace mobai {

// Despawns an idle mob on every client once it has stayed out of combat for `time` seconds; a
// fight that begins first ends the wait. The task succeeds at once, the timer runs on behind it,
// and a second start while it runs starts no other.
class WaitAndDespawn : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Success; }

  bool isRunning() const { return isRunning_; }

 private:
  engine::Routine DespawnTimer();

  float time_ = 5;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::MobHealth> health_;
  bool isRunning_ = false;
};

}  // namespace mobai
