#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
class PlayerHealth;
}  // namespace player

namespace mobai {

// Keeps targets, every frame until the mob dies, the living heroes inside the mob's cone
// (visionAngle wide about its mount's forward axis), in the order the run lists them. The heroes
// are those of the run when the tree woke. Succeeds at once.
class GetTargetInAngleOfEngagement : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::Routine Scan();
  void StopScan();

  engine::bt::SharedFloat visionAngle_;
  engine::bt::SharedObjectList targets_;
  std::vector<engine::Ref<player::PlayerHealth>> heroes_;
  engine::bt::ObjectList inside_;
  engine::Ref<player::Health> health_;
  std::uint64_t dieListener_ = 0;
  bool isRun_ = false;
};

// target takes one of targets at random; succeeds with one, fails on an empty list.
class GetTargetFromList : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObjectList targets_;
  engine::bt::SharedObject target_;
  // The mob's own draws, apart from the game's shared stream.
  engine::Rng rng_;
};

// target (or point, without one) lies inside the mob's cone.
class IsTargetInAngleOfEngagement : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat visionAngle_;
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 point_;
};

// Turns the mob about the vertical toward point at rotationSpeed degrees a second, stopping up to
// one frame's step short of it. Running until then, then success.
class RotateToPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Turn();

  engine::bt::SharedVector3 point_;
  engine::bt::SharedFloat rotationSpeed_;
  bool isComplete_ = false;
};

}  // namespace mobai
