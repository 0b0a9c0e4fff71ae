#pragma once
#include <vector>

#include "engine/Rng.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class GameObject;
}

namespace mobai {

// Writes the centre of the boss room nearest to the mob (the mob's own position without one).
// Succeeds.
class GetCenterPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 point_;
};

// A spot in the nearest boss room, within radius of its centre on both axes at the mob's height,
// with no living hero of the room within 8 units; up to 100 tries, then (mob x, 0, mob z). The draws
// come from the mob's own generator. Succeeds.
class GetRandomPointForBoss : public engine::bt::ActionTask {
 public:
  static constexpr int kTries = 100;
  static constexpr float kHeroClearance = 8.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float radius_ = 0;
  engine::bt::SharedVector3 point_;
  std::vector<engine::GameObject*> heroes_;  // reused by every search
  engine::Rng rng_;
};

// Writes (mob x, mob y, the survival damage point's z + 2); succeeds when returnSuccess, else fails.
class GetMovePointOnSurvival : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool returnSuccess_ = false;
  engine::bt::SharedVector3 point_;
};

}  // namespace mobai
