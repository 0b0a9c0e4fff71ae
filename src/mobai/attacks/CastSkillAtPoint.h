#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

// Calls the cast entry of the mob's skill with the tree's point and succeeds at once; without the
// skill it fails, so a tree authored for another mob moves on.
template <class Skill, void (Skill::*Entry)(engine::Vector3)>
class CastSkillAtPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override { reader.Field("point", point_); }
  void OnAwake() override { skill_ = gameObject().GetComponent<Skill>(); }
  engine::bt::TaskStatus OnUpdate() override {
    Skill* skill = skill_.get();
    if (!skill) return engine::bt::TaskStatus::Failure;
    (skill->*Entry)(point_.Value());
    return engine::bt::TaskStatus::Success;
  }

 private:
  engine::bt::SharedVector3 point_;
  engine::Ref<Skill> skill_;
};

}  // namespace mobai
