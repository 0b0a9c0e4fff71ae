#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class CoboldSkillCastChargeProjectiles;
}

namespace mobai {

// Sprays for as long as the tree stays in it: starts the mob's charged spray with its damage and
// stops it on every client when the tree leaves the task or stops. Without the skill it fails.
class CastSkillCoboldChargeprojectiles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;
  void OnEnd() override;
  void OnTreeComplete() override;

 private:
  void Stop();

  engine::bt::SharedInt damage_;
  engine::Ref<mobskills::CoboldSkillCastChargeProjectiles> skill_;
  bool casting_ = false;
};

}  // namespace mobai
