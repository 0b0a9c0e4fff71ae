#pragma once
#include <cstdint>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes the mob's rotation turned by curCount whole-degree steps of 360 / count, and counts on.
class GetNextRotation : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::int32_t step_ = 0;
  engine::bt::SharedQuaternion rotation_;
  engine::bt::SharedInt count_;
  engine::bt::SharedInt curCount_;
};

}  // namespace mobai
