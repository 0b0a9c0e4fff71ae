#pragma once
#include <cstdint>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Strikes every living hero collider within dmgRadius on hitMask, once per collider. Succeeds.
class AOEAttack : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt damage_;
  engine::bt::SharedFloat dmgRadius_;
  std::int32_t hitMask_{0};
};

}  // namespace mobai
