#pragma once
#include <vector>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class GameObject;
}

namespace mobai {

// Targets the nearest registered player hero (bots aside); empty without one. Always succeeds.
class GetNearestPlayerInSurvivalMode : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<engine::GameObject*> heroes_;  // reused by every search
  engine::bt::SharedObject target_;
};

}  // namespace mobai
