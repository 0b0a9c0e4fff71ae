#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Locks the mob out of entering combat, or lifts the lock; a mob in combat may still leave it.
// Succeeds.
class CantSetInCombat : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool cantSetInCombat_ = false;
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
