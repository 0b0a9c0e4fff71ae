#include "src/run/level/Mission.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "src/dungeon/Trigger.h"

namespace run {

namespace {
// Mission ids count up across the whole run of the application, one counter per client.
struct MissionIdCounter {
  std::int32_t next = 0;
};
}  // namespace

void Mission::set_missionStartTrigger(dungeon::Trigger* trigger) { missionStartTrigger_ = trigger; }

void Mission::set_triggerWhenFinish(dungeon::Trigger* trigger) { triggerWhenFinish_ = trigger; }

void Mission::Start() {
  dungeon::Trigger* trigger = missionStartTrigger_.get();
  if (!trigger) {
    engine::Log::Warning("misson {" + title_ + "} do not nave startTrigger");
    return;
  }
  trigger->Subscribe(this, &Mission::Run);
  hung_ = true;
}

void Mission::OnDestroy() {
  if (dungeon::Trigger* trigger = missionStartTrigger_.get(); trigger && hung_) trigger->Unsubscribe(this, &Mission::Run);
  hung_ = false;
}

void Mission::Run(std::int32_t) {
  id_ = engine::ClientStatic<MissionIdCounter>().next++;
  isStarted_ = true;
  onStart_.Invoke(id_, title_);
  OnStarted();
}

// A mission that has not started has no id of its own to report under.
void Mission::Finish() {
  if (!isStarted_) return;
  onFinish_.Invoke(id_);
  if (dungeon::Trigger* trigger = triggerWhenFinish_.get()) trigger->Run(0);
}

void Mission::Failed() {
  if (isStarted_) onFailed_.Invoke(id_);
}

void Mission::UpdateTitle(const std::string& t) {
  if (isStarted_) onUpdate_.Invoke(id_, t);
}

}  // namespace run
