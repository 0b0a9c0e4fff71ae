#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "realtime/RealtimeClient.h"

namespace mobai {

// A boss's voice line or entrance step: on the master, the boss's component sends it to the room.
// Succeeds at once, with or without the component, so what follows in the tree still runs.
template <class Target, void (Target::*Entry)()>
class BossCall : public engine::bt::ActionTask {
 public:
  void OnAwake() override { component_ = gameObject().GetComponent<Target>(); }
  engine::bt::TaskStatus OnUpdate() override {
    Target* component = component_.get();
    if (component && realtime::RealtimeClient::Get().isMasterClient()) (component->*Entry)();
    return engine::bt::TaskStatus::Success;
  }

 private:
  engine::Ref<Target> component_;
};

}  // namespace mobai
