#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// The boss's entrance, sent by the master to every client, at most once per boss: the task runs
// until it has ended, and any later start succeeds at once. An entrance its boss room began already
// is waited for, not played again.
class BossAppear : public engine::bt::ActionTask {
 public:
  ~BossAppear() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void Complete();

  float bossModelAppearDelay_ = 0;
  engine::Ref<mobs::MobController> controller_;
  std::uint64_t appearEnd_ = 0;
  bool isComplete_ = false;
};

}  // namespace mobai
