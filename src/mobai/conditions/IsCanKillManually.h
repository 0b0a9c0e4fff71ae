#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class MobHealth;
}

namespace mobai {

// The mob has fallen below 1 health while marked to be killed by hand, and has not died since.
class IsCanKillManually : public engine::bt::ConditionTask {
 public:
  ~IsCanKillManually() override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void Unsubscribe();

  engine::Ref<player::MobHealth> health_;
  std::uint64_t canKillListener_ = 0;
  std::uint64_t dieListener_ = 0;
  bool canKill_ = false;
};

}  // namespace mobai
