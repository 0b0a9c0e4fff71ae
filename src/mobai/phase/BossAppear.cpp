/*
 * Waits for the controller's end-of-entrance event and turns it into task success. OnStart
 * subscribes and, on the master, may set the entrance off; Complete drops the listener and sets
 * isComplete_, which OnUpdate polls.
 */
#include "src/mobai/phase/BossAppear.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;
using Entrance = mobs::MobController::Entrance;

BossAppear::~BossAppear() {
  if (mobs::MobController* controller = controller_.get(); controller && appearEnd_ != 0) {
    controller->onBossAppearEnd.Unsubscribe(appearEnd_);
  }
}

void BossAppear::Load(engine::bt::TaskReader& reader) { reader.Field("bossModelAppearDelay", bossModelAppearDelay_); }

void BossAppear::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
  isComplete_ = false;
}

void BossAppear::OnStart() {
  // A nonzero appearEnd_ means an earlier start is still waiting; subscribing again would
  // overwrite its id and leave that listener behind.
  if (isComplete_ || appearEnd_ != 0) return;
  mobs::MobController* controller = controller_.get();
  // Nothing to enter with: the fight goes on.
  if (!controller || controller->entrance() == Entrance::ended) {
    isComplete_ = true;
    return;
  }
  // Subscribed before the entrance is requested, so an end raised during the call is not missed.
  appearEnd_ = controller->onBossAppearEnd.Subscribe([this] { Complete(); });
  // Elsewhere the master's call brings the entrance.
  if (controller->entrance() == Entrance::none && realtime::RealtimeClient::Get().isMasterClient()) {
    controller->BossAppear(bossModelAppearDelay_);
  }
}

void BossAppear::Complete() {
  if (mobs::MobController* controller = controller_.get()) controller->onBossAppearEnd.Unsubscribe(appearEnd_);
  appearEnd_ = 0;
  isComplete_ = true;
}

TaskStatus BossAppear::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

}  // namespace mobai
