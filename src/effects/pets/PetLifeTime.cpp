/*
 * Counts down a pet's life on its owning client, then kills it through its health. The countdown
 * starts at network instantiation, and an earlier death stops it through onDie.
 */
#include "src/effects/pets/PetLifeTime.h"

#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetHealth.h"

namespace effects {

void PetLifeTime::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PetLifeTime::OnDespawned); }

void PetLifeTime::Awake() {
  health_ = GetComponent<PetHealth>();
  if (PetHealth* health = health_.get()) {
    dieHandler_ = health->onDie.Subscribe([this](player::Health* h, engine::Vector3 force) { OnPetDie(h, force); });
  }
}

void PetLifeTime::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) timer_ = StartCoroutine(Run());
}

engine::Routine PetLifeTime::Run() {
  // lifeTime_ is read again each frame but counted from here: 20 changed to 30 at second 5 means a
  // kill at second 30.
  const float start = engine::Time::time();
  while (engine::Time::time() < start + lifeTime_) co_await engine::NextFrame{};
  // Cleared before Kill, so that if the kill raises onDie, OnPetDie does not stop the routine it
  // is called from.
  timer_ = {};
  if (PetHealth* health = health_.get()) health->Kill();
}

void PetLifeTime::OnPetDie(player::Health*, engine::Vector3) {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void PetLifeTime::Unsubscribe() {
  if (PetHealth* health = health_.get(); health && dieHandler_) health->onDie.Unsubscribe(dieHandler_);
  dieHandler_ = 0;
}

void PetLifeTime::OnDespawned() { Unsubscribe(); }

void PetLifeTime::OnDestroy() { Unsubscribe(); }

}  // namespace effects
