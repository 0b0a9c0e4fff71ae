#pragma once
#include <vector>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class GameObject;
}

namespace mobai {

// At start targets a random living hero or bot (a boss room's heroes with isBoss, and no boss room
// registers yet); succeeds when one was written.
class GetRandomPlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<engine::GameObject*> heroes_;
  engine::bt::SharedObject target_;
  bool isBoss_{false};
};

}  // namespace mobai
