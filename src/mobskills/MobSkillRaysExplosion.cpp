/*
 * Turns a mob's death into a charged laser blast on each client, with no network call of its own.
 * Awake subscribes to the room's death event; the mob's own death builds the lines, lists a danger
 * record for each and starts Blasting, which waits, blasts, unlists and fades. lineRenderers_ and
 * raysData_ are matched by index, and listed_ counts the records in use. OnDespawned releases what
 * a burst still holds.
 */
#include "src/mobskills/MobSkillRaysExplosion.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/MobsRays.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobskills {

void MobSkillRaysExplosion::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &MobSkillRaysExplosion::OnDespawned);
}

void MobSkillRaysExplosion::SetValues(const mobs::MobSkillValues& values) {
  values_ = values;
  look_.ray = values.prefab;
  look_.aimWidth = values.aimRayWidth;
  look_.blastWidth = values.blastRayWidth;
  look_.fadingTime = values.fadingTime;
  // raysData_ has room for kMaxRays records and OnMobDie fills it by index, so the count must stay
  // within that; a negative count becomes 0.
  raysCount_ = std::clamp(values.count, 0, LaserCross::kMaxRays);
  if (values.count > LaserCross::kMaxRays) {
    engine::Log::Error("MobSkillRaysExplosion: " + std::to_string(values.count) + " rays asked, a cross has " +
                       std::to_string(LaserCross::kMaxRays));
  }
}

void MobSkillRaysExplosion::SetMaterials(engine::Color charge, engine::Color explode) {
  look_.charge = charge;
  look_.explode = explode;
}

void MobSkillRaysExplosion::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  // The event reports every mob of the room, so OnMobDie has to pick out its own. The handler
  // captures this, and the slot is kept so that OnDestroy can remove it.
  dieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe([this](player::MobHealth* mob, std::int32_t) { OnMobDie(mob); });
}

void MobSkillRaysExplosion::OnDestroy() {
  if (dieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(dieSlot_);
  dieSlot_ = 0;
  OnDespawned();
}

// Opens the next life: without this an object used again would not burst a second time.
void MobSkillRaysExplosion::OnPhotonInstantiate(const realtime::MessageInfo&) { isRun_ = false; }

void MobSkillRaysExplosion::OnMobDie(player::MobHealth* mob) {
  // The null test matters when mobHealth_ is empty too: a null mob would then match it.
  if (!mob || mob != mobHealth_.get() || isRun_) return;
  isRun_ = true;
  const engine::Vector3 p = transform().position();
  // Records are listed by address, so old ones must leave the list before their slots are written
  // again.
  Unlist();
  lineRenderers_ = LaserCross::Build(look_, p, transform().rotation(), values_.maxDistance, raysCount_, p, sound_);
  const float now = engine::Time::time();
  for (const engine::Ref<engine::LineRenderer>& ray : lineRenderers_) {
    const engine::LineRenderer* line = ray.get();
    MobRayData& record = raysData_[static_cast<std::size_t>(listed_)];
    record.startPoint = line->GetPosition(0);
    record.endPoint = line->GetPosition(1);
    record.startTime = now;
    record.endTime = now + values_.chargeTime;
    MobsRays::AddRay(&record);
    // Raised after each AddRay, so Unlist covers exactly the records added so far.
    ++listed_;
  }
  StartCoroutine(Blasting());
}

engine::Routine MobSkillRaysExplosion::Blasting() {
  co_await engine::WaitForSeconds{values_.chargeTime};
  if (engine::PlayingSound* sound = sound_.get()) sound->Stop();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(LaserCross::kShootSound, transform().position());
  const int damage = player::PlayerParams::GetMobDefaultDamage(values_.damage);
  for (std::size_t k = 0; k < lineRenderers_.size(); ++k) {
    // A line may have gone during the charge; its danger record is removed below all the same.
    if (engine::LineRenderer* line = lineRenderers_[k].get()) LaserCross::Blast(*line, look_, damage, &gameObject());
    if (k < raysData_.size()) MobsRays::RemoveRay(&raysData_[k]);
  }
  // The loop has already unlisted the records, so a later Unlist has nothing left to remove.
  listed_ = 0;
  co_await LaserCross::Fade(lineRenderers_, look_);
  lineRenderers_.clear();
}

void MobSkillRaysExplosion::Unlist() {
  for (int k = 0; k < listed_; ++k) MobsRays::RemoveRay(&raysData_[static_cast<std::size_t>(k)]);
  listed_ = 0;
}

// Also called from OnDestroy. Both the lines and the count are emptied, so a second call finds
// nothing to release. The records live inside this component and must be unlisted before it goes.
void MobSkillRaysExplosion::OnDespawned() {
  for (const engine::Ref<engine::LineRenderer>& ray : lineRenderers_) {
    if (engine::LineRenderer* line = ray.get()) LaserCross::Release(*line, look_);
  }
  lineRenderers_.clear();
  Unlist();
}

}  // namespace mobskills
