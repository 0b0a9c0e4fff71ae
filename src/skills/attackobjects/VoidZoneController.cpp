/*
 * Switches a buff zone on at network creation and off when its lifetime component reports the end.
 * While it is on, trigger entries lead to Apply, either directly or through a WaitUntilFree
 * coroutine, and exits undo whichever of the two is in place. waits_ and playersBuffs_ hold that
 * state per target, and RemoveBuffs empties both. The buffs are held weakly, so one that ended by
 * itself is not kept alive here.
 */
#include "src/skills/attackobjects/VoidZoneController.h"

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/MobsVoids.h"
#include "src/settings/fx/ParticleController.h"
#include "src/settings/fx/WhaitAndDestroyFx.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"

namespace skills {

void VoidZoneController::Awake() {
  collider_ = GetComponent<engine::SphereCollider>();
  // Keeps the trigger off until EanbleVoidZone, so nobody is buffed before the network creation
  // arrives.
  if (engine::SphereCollider* sphere = collider_.get()) sphere->set_enabled(false);
  destroyAfterTime_ = gameObject().GetComponentInParent<DestroyAfterTime>();
  if (DestroyAfterTime* lifetime = destroyAfterTime_.get()) {
    lifetime->SetOnDestroy([this] { OnHoleDestroy(); });
    // Only one lifetime may report the end, so the fallback below is used just when no
    // DestroyAfterTime is found.
    return;
  }
  whaitAndDestroyFx_ = GetComponent<settings::WhaitAndDestroyFx>();
  if (settings::WhaitAndDestroyFx* fx = whaitAndDestroyFx_.get()) fx->set_onDestroy([this] { OnHoleDestroy(); });
}

void VoidZoneController::OnDestroy() {
  // The callbacks capture this, and a parent's lifetime component can outlive the zone, so they
  // are cleared before the object goes.
  if (DestroyAfterTime* lifetime = destroyAfterTime_.get()) lifetime->SetOnDestroy(nullptr);
  if (settings::WhaitAndDestroyFx* fx = whaitAndDestroyFx_.get()) fx->set_onDestroy(nullptr);
  mobskills::MobsVoids::RemoveVoid(&voidData_);
}

void VoidZoneController::SetParticles(settings::ParticleController* particles, float disableParticleTime) {
  particleController_ = particles;
  disableParticleTime_ = disableParticleTime;
}

void VoidZoneController::OnHoleDestroy() { DisableVoidZone(); }

void VoidZoneController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Starts from empty maps, so no wait or buff from earlier use carries over into this creation.
  RemoveBuffs();
  if (settings::ParticleController* particles = particleController_.get()) {
    particles->EnablePaticles();
    particles->DisableParticlesWithDelay(disableParticleTime_);
  }
  EanbleVoidZone();
}

void VoidZoneController::EanbleVoidZone() {
  engine::SphereCollider* sphere = collider_.get();
  if (sphere) sphere->set_enabled(true);
  // A repeated call turns the trigger on again but must not list voidData_ twice. Position and
  // radius are taken once, at activation.
  if (active_) return;
  active_ = true;
  voidData_.damageDistance = sphere ? sphere->radius() : 0.0f;
  voidData_.position = transform().position();
  mobskills::MobsVoids::AddVoid(&voidData_);
}

void VoidZoneController::DisableVoidZone() {
  if (engine::SphereCollider* sphere = collider_.get()) sphere->set_enabled(false);
  // Heroes may still be standing inside, so their waits and buffs are ended here rather than left
  // to exit events.
  RemoveBuffs();
  active_ = false;
  mobskills::MobsVoids::RemoveVoid(&voidData_);
}

bool VoidZoneController::Owns(const engine::GameObject& go) const {
  // The layer test comes first and spares other objects the component lookup.
  if (go.layer() != kHeroLayer) return false;
  const auto* view = go.GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void VoidZoneController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (!damageBuff_ || !Owns(target)) return;
  if (isSingleBuff_) {
    // A new entry replaces the target's earlier wait, so one target never has two coroutines that
    // could both apply the buff.
    StopWait(target);
    waits_[&target] = StartCoroutine(WaitUntilFree(engine::Ref<engine::GameObject>(&target)));
    return;
  }
  if (!playersBuffs_.contains(&target)) Apply(target);
}

void VoidZoneController::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (!Owns(target)) return;
  // Stopping the wait first means a hero who leaves before being free is not buffed outside the
  // zone.
  StopWait(target);
  const auto entry = playersBuffs_.find(&target);
  if (entry == playersBuffs_.end()) return;
  if (std::shared_ptr<effects::BuffBase> buff = entry->second.lock()) buff->ForceStop();
  playersBuffs_.erase(entry);
}

// Checks once per frame and reaches the target through a Ref, since it may be destroyed between
// frames. With two overlapping zones of the same buff, the second applies its own only after the
// first one's has ended. A target without CurrentBuffs is not made to wait.
engine::Routine VoidZoneController::WaitUntilFree(engine::Ref<engine::GameObject> target) {
  while (true) {
    engine::GameObject* go = target.get();
    if (!go) co_return;
    const auto* buffs = go->GetComponent<effects::CurrentBuffs>();
    // The template's buff is an asset: its name, not an instance's.
    if (!buffs || !buffs->HaveBuff(damageBuff_->name)) break;
    co_await engine::NextFrame{};
  }
  if (engine::GameObject* go = target.get()) Apply(*go);
}

void VoidZoneController::StopWait(const engine::GameObject& target) {
  const auto wait = waits_.find(&target);
  if (wait == waits_.end()) return;
  StopCoroutine(wait->second);
  waits_.erase(wait);
}

void VoidZoneController::Apply(engine::GameObject& target) {
  // A refused buff keeps no entry, so the next entry tries again.
  std::shared_ptr<effects::BuffBase> buff = effects::BuffBase::AddBuff(*damageBuff_, target, &gameObject(), &gameObject());
  if (buff) {
    playersBuffs_[&target] = buff;
  } else {
    playersBuffs_.erase(&target);
  }
}

void VoidZoneController::RemoveBuffs() {
  // Waits stop before the buffs do, so none of them can apply a new buff after the clearing.
  for (const auto& [target, wait] : waits_) StopCoroutine(wait);
  waits_.clear();
  for (auto& [target, held] : playersBuffs_) {
    if (std::shared_ptr<effects::BuffBase> buff = held.lock(); buff && buff->isRun()) buff->ForceStop();
  }
  playersBuffs_.clear();
}

}  // namespace skills
