/*
 * Carries the teleport through two phases driven by the effect component's events. OnStart plays
 * the first phase, its done event moves the mob and starts the second, and that one's done event
 * stamps the time and ends the run; OnUpdate only reports running_. The phase listeners last for
 * one teleport, while the death and interrupt listeners are taken in OnAwake. A listener id of 0
 * means not subscribed.
 */
#include "src/mobai/mummy/MummyTeleport.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMeshAgent.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

// The callbacks capture this, so every subscription still held must go before the task does.
MummyTeleport::~MummyTeleport() {
  UnsubscribePhases();
  if (mobskills::MummyTeleportEffect* effect = effect_.get(); effect && interruptListener_) {
    effect->onInterrupt.Unsubscribe(interruptListener_);
  }
  if (player::MobHealth* health = health_.get(); health && deathListener_) health->onDie.Unsubscribe(deathListener_);
}

void MummyTeleport::Load(engine::bt::TaskReader& reader) {
  reader.Field("teleportPoint", teleportPoint_);
  reader.Field("lastTimeTeleport", lastTimeTeleport_);
}

void MummyTeleport::OnAwake() {
  health_ = gameObject().GetComponent<player::MobHealth>();
  effect_ = gameObject().GetComponent<mobskills::MummyTeleportEffect>();
  if (player::MobHealth* health = health_.get()) {
    // Death ends the run without writing lastTimeTeleport. The interrupt id is zeroed so that the
    // destructor does not unsubscribe it a second time.
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      UnsubscribePhases();
      if (mobskills::MummyTeleportEffect* effect = effect_.get(); effect && interruptListener_) {
        effect->onInterrupt.Unsubscribe(interruptListener_);
      }
      interruptListener_ = 0;
      running_ = false;
    });
  }
  if (mobskills::MummyTeleportEffect* effect = effect_.get()) {
    interruptListener_ = effect->onInterrupt.Subscribe([this] { EndTeleport(); });
  }
}

void MummyTeleport::OnStart() {
  // A start during a running teleport joins it; going on would overwrite startListener_ and play
  // the effects twice.
  if (running_) return;
  mobskills::MummyTeleportEffect* effect = effect_.get();
  if (!effect) {
    engine::Log::Error("MummyTeleport: the mob has no teleport effect");
    return;
  }
  // The flag and the listener are set before the effects start, so an event raised within that
  // call is still handled.
  running_ = true;
  startListener_ = effect->onStartEffectsDone.Subscribe([this] { OnStartEffectsDone(); });
  effect->StartTeleportEffects();
}

TaskStatus MummyTeleport::OnUpdate() { return running_ ? TaskStatus::Running : TaskStatus::Failure; }

void MummyTeleport::OnStartEffectsDone() {
  mobskills::MummyTeleportEffect* effect = effect_.get();
  if (!effect) return;
  effect->onStartEffectsDone.Unsubscribe(startListener_);
  startListener_ = 0;
  endListener_ = effect->onEndEffectsDone.Subscribe([this] { OnEndEffectsDone(); });
  // Moved while hidden; the transform's sync carries the new place to the others.
  const engine::Vector3 to = teleportPoint_.Value();
  auto* agent = gameObject().GetComponent<engine::NavMeshAgent>();
  // The transform is set directly only when there is no enabled agent or its Warp fails.
  if (!agent || !agent->enabled() || !agent->Warp(to)) transform().set_position(to);
  effect->EndTeleportEffects();
}

void MummyTeleport::OnEndEffectsDone() {
  engine::Log::Info("End effect");
  // Only a completed second phase gets here; an interrupt goes straight to EndTeleport.
  lastTimeTeleport_.SetValue(TaskClock::Now());
  EndTeleport();
}

void MummyTeleport::EndTeleport() {
  UnsubscribePhases();
  running_ = false;
}

// Fits any stage, since ids that are 0 are skipped, and both are cleared even when the effect is
// gone.
void MummyTeleport::UnsubscribePhases() {
  if (mobskills::MummyTeleportEffect* effect = effect_.get()) {
    if (startListener_) effect->onStartEffectsDone.Unsubscribe(startListener_);
    if (endListener_) effect->onEndEffectsDone.Unsubscribe(endListener_);
  }
  startListener_ = endListener_ = 0;
}

}  // namespace mobai
