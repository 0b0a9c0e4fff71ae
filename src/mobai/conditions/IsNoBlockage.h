#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// A 1-unit sphere from the chest (where it was at the first start) reaches the target past blockageLayers.
class IsNoBlockage : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  static constexpr const char* kChestBone = "Chest";
  bool chestTaken_ = false;
  engine::Vector3 chest_{0.0f};
  engine::bt::SharedObject target_;
  std::int32_t blockageLayers_{0};
};

}  // namespace mobai
