#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "realtime/RealtimeClient.h"

namespace mobai {

// Casts the boss's skill with a completion callback and runs until the skill calls back; fails on a
// client that is not the master, or without the skill.
template <class Skill>
class CastSkillUntilDone : public engine::bt::ActionTask {
 public:
  void OnAwake() override { skill_ = gameObject().GetComponent<Skill>(); }
  void OnStart() override {
    done_ = nullptr;
    Skill* skill = skill_.get();
    if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
    done_ = std::make_shared<bool>(false);
    skill->Cast([done = done_] { *done = true; });
  }
  engine::bt::TaskStatus OnUpdate() override {
    if (!realtime::RealtimeClient::Get().isMasterClient() || !done_) return engine::bt::TaskStatus::Failure;
    return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
  }

 private:
  engine::Ref<Skill> skill_;
  // Shared with the cast's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
