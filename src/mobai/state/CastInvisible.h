#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {
class BehaviourTree;
}
namespace mobs {
class MobController;
}

namespace mobai {

// Turns the mob invisible on every client until invisDuration has passed or its target comes
// within minDistance, with the startFx object at both ends (the first carried by the mob, the last
// left 1.5 s where it ended). The invisibility runs on the scene's director, so it outlives the
// task. Succeeds when it has begun by the update; a start during one fails and queues the next.
class CastInvisible : public engine::bt::ActionTask {
 public:
  static constexpr float kEndFxSeconds = 1.5f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  bool isRun() const { return isRun_; }

 private:
  // Ends quietly once the mob's tree is gone: the task belongs to it.
  engine::Routine Invisibility(engine::Ref<engine::bt::BehaviourTree> tree);
  engine::Routine DestroyLater(engine::Ref<engine::GameObject> fx);
  engine::GameObject* SpawnFx() const;
  float SquaredDistanceToTarget() const;

  engine::bt::SharedObject target_;
  engine::bt::SharedFloat minDistance_;
  engine::bt::SharedFloat invisDuration_;
  engine::bt::SharedString startFx_;
  engine::bt::SharedFloat lastTimeUsedSkill_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<engine::GameObject> curStartFx_;
  engine::Ref<engine::GameObject> curEndFx_;
  bool isComplete_ = false;
  bool isRun_ = false;
};

}  // namespace mobai
