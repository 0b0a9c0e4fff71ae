#pragma once
#include <cstdint>
#include <vector>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class GameObject;
}

namespace mobai {

// Writes a random point of the mesh around the mob with no living hero within distanceToPlayer
// (iterations tries; the last candidate otherwise).
class GetRandomPointNotNearPlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<engine::GameObject*> heroes_;
  engine::bt::SharedVector3 randomPoint_;
  std::int32_t iterations_{100};
  float distanceToPlayer_{5};
};

}  // namespace mobai
