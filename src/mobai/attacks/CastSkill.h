#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobai {

// Calls the cast entry of the mob's skill component and succeeds at once; the component plays the
// cast on every client. Without the component it fails, so a tree authored for another mob moves on.
template <class Skill, void (Skill::*Entry)()>
class CastSkill : public engine::bt::ActionTask {
 public:
  void OnAwake() override { skill_ = gameObject().GetComponent<Skill>(); }
  engine::bt::TaskStatus OnUpdate() override {
    Skill* skill = skill_.get();
    if (!skill) return engine::bt::TaskStatus::Failure;
    (skill->*Entry)();
    return engine::bt::TaskStatus::Success;
  }

 private:
  engine::Ref<Skill> skill_;
};

}  // namespace mobai
