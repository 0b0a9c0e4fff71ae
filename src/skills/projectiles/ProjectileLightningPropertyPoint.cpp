/*
 * Creation data sets up the point: it resolves the owner and target views, attaches to the target,
 * rises and starts its sound. Update then deals the timed damage on the master only, while
 * OnDisable undoes the attachment and the sound so the object can be used again.
 */
#include "src/skills/projectiles/ProjectileLightningPropertyPoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/Health.h"

namespace skills {

void ProjectileLightningPropertyPoint::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isRun_ = false;
  const auto* view = GetComponent<realtime::NetworkView>();
  const engine::ValueArray* data = view ? &view->instantiationData() : nullptr;
  // Too few values or a value of another type both end as a null pointer, so the single check
  // below covers every malformed case. isRun_ is already false by then, which keeps Update idle.
  const std::int32_t* owner = data && data->size() >= 3 ? (*data)[0].as<std::int32_t>() : nullptr;
  const std::int32_t* damage = data && data->size() >= 3 ? (*data)[1].as<std::int32_t>() : nullptr;
  const std::int32_t* target = data && data->size() >= 3 ? (*data)[2].as<std::int32_t>() : nullptr;
  if (!owner || !damage || !target) {
    engine::Log::Error("ProjectileLightningPropertyPoint: malformed creation data; the point does nothing");
    return;
  }
  ownerViewID_ = *owner;
  damage_ = *damage;
  targetViewID_ = *target;
  // Dated back past a full tick so that the first update is already due: at time 10 with a tick of
  // 0.2 this gives 8.8, and 9.0 has passed.
  lastDamageTime_ = engine::Time::time() - damageTickTime_ - 1;
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  ownerView_ = client.FindView(ownerViewID_);
  realtime::NetworkView* targetView = client.FindView(targetViewID_);
  // Without a target the point stays where it was created and still plays its sound, but Update
  // finds no health and deals nothing.
  targetHealth_ = targetView ? player::Health::GetHealth(&targetView->gameObject()) : nullptr;
  if (targetView) transform().SetParent(&targetView->transform(), true);
  transform().set_position(transform().position() + engine::Vector3(0, kHeight, 0));
  if (!soundName_.empty() && engine::AudioManager::Exists()) curSound_ = engine::AudioManager::Get().Play(soundName_, &transform());
  isRun_ = true;
}

void ProjectileLightningPropertyPoint::Update() {
  if (!isRun_ || !realtime::RealtimeClient::Get().isMasterClient()) return;
  player::Health* health = targetHealth_.get();
  if (!health) return;
  const float now = engine::Time::time();
  // A little slack, so frame times that add up to the tick do not wait a frame more.
  if (now + 1e-4f < lastDamageTime_ + damageTickTime_) return;
  // Counts from the actual time, not the due time, so late ticks are not made up: due at 10.2 but
  // run at 10.25, the next comes at 10.45.
  lastDamageTime_ = now;
  const realtime::NetworkView* owner = ownerView_.get();
  // If the owner's view is gone, the damage goes on with actor -1 and no source object.
  health->Damage(damage_, owner ? owner->ownerActorNr() : -1, owner ? &owner->gameObject() : nullptr, engine::Vector3(0), false,
                 false, nullptr);
}

void ProjectileLightningPropertyPoint::OnDisable() {
  isRun_ = false;
  // Detached so that the point does not go on following the mob after its use ends.
  if (transform().parent()) transform().SetParent(nullptr, true);
  if (engine::PlayingSound* sound = curSound_.get(); sound && sound->isPlaying()) sound->Stop();
  curSound_ = {};
}

}  // namespace skills
