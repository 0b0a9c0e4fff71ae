#pragma once
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "realtime/RealtimeClient.h"

namespace mobai {

// Casts the mob's skill with a completion callback and runs until the skill calls it; fails on a
// client that is not the master, or without the skill, so a tree authored for another mob moves on.
template <class Skill, void (Skill::*Entry)(std::function<void()>)>
class CastSkillUntilDone : public engine::bt::ActionTask {
 public:
  void OnAwake() override { skill_ = gameObject().GetComponent<Skill>(); }
  void OnStart() override {
    done_ = nullptr;
    Skill* skill = skill_.get();
    if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
    done_ = std::make_shared<bool>(false);
    (skill->*Entry)([done = done_] { *done = true; });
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
