/*
 * Declares a condition that keeps its health reference between starts, so the lookup is not
 * repeated.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class Health;
}

namespace mobai {

// The mob is dead.
class IsDead : public engine::bt::ConditionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::Health> health_;
};

}  // namespace mobai
