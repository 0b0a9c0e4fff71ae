/*
 * Gives effects, a buff and a perk to objects entering a trigger, and takes the buff and perk back
 * when they leave or the area is disabled. Three maps keyed by object record what is outstanding:
 * buffs given, perk handles, and waits for a buff from elsewhere to end. The keys are raw pointers
 * used only for lookup and never dereferenced, because the object may be gone by then.
 */
#include "src/skills/attackobjects/AreaEffectController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "src/core/data/GameEffect.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/stats/PlayerPerks.h"

namespace skills {

// affectLayers lists layer numbers, not a bit mask. An empty list lets nothing in.
bool AreaEffectController::InLayers(const engine::GameObject& go) const {
  return std::find(settings_.affectLayers.begin(), settings_.affectLayers.end(), go.layer()) != settings_.affectLayers.end();
}

// Needs affectBuff to be set; the callers get here only when it is.
bool AreaEffectController::CarriesBuff(const engine::GameObject& go) const {
  const auto* buffs = go.GetComponent<effects::CurrentBuffs>();
  return buffs && buffs->HaveBuff(settings_.affectBuff->name);
}

void AreaEffectController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  // An object without CurrentBuffs gets nothing at all, not even the enter effect or the perk.
  if (!InLayers(target) || !target.GetComponent<effects::CurrentBuffs>()) return;
  if (settings_.enterEffect) settings_.enterEffect->Apply(target, &gameObject(), owner_.get(), {});
  if (settings_.affectBuff) {
    // A stacking area gives its buff at once, as does any area to a target not carrying it.
    // Otherwise a wait begins, unless one is already recorded for this object.
    if (settings_.isStacking || !CarriesBuff(target)) {
      GiveBuff(target);
    } else if (!waitingRoutines_.contains(&target)) {
      waitingRoutines_[&target] = StartCoroutine(WaitForBuff(engine::Ref<engine::GameObject>(&target)));
    }
  }
  if (settings_.affectPerk) GivePerk(target);
}

void AreaEffectController::GiveBuff(engine::GameObject& target) {
  const auto* buffs = target.GetComponent<effects::CurrentBuffs>();
  // Looked up before AddBuff, so that the comparison below can tell a new buff from one that was
  // already running.
  const effects::BuffBase* running = buffs ? buffs->FindBuff(settings_.affectBuff->name) : nullptr;
  std::shared_ptr<effects::BuffBase> buff = effects::BuffBase::AddBuff(*settings_.affectBuff, target, &gameObject(), owner_.get());
  // A single buff already running comes back unchanged: another source's, not this area's to stop.
  if (!buff || buff.get() == running) return;
  const auto recorded = affectedBuffs_.find(&target);
  if (recorded != affectedBuffs_.end()) {
    const std::shared_ptr<effects::BuffBase> held = recorded->second.lock();
    if (held && held->isRun()) return;
  }
  // Held weakly: the record does not keep the buff alive once it has ended by itself.
  affectedBuffs_[&target] = buff;
}

void AreaEffectController::GivePerk(engine::GameObject& target) {
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&target);
  if (!perks) {
    engine::Log::Error("Health component not found");
    return;
  }
  // One handle per object: a second collider of it entering adds nothing that its exit would leave behind.
  if (affectedPerkIndexes_.contains(&target)) return;
  const int handle = perks->AddPerk(settings_.affectPerkType, 0, false);
  // A negative handle is not recorded, so leaving has no perk to remove.
  if (handle >= 0) affectedPerkIndexes_[&target] = GivenPerk{engine::Ref<engine::GameObject>(&target), handle};
}

// Takes a Ref because the target may be destroyed between checks, which ends the wait. With checks
// every 0.2 seconds, a foreign buff ending 0.5 seconds in is replaced at about 0.6.
engine::Routine AreaEffectController::WaitForBuff(engine::Ref<engine::GameObject> target) {
  while (true) {
    engine::GameObject* go = target.get();
    if (!go) co_return;
    if (!CarriesBuff(*go)) {
      GiveBuff(*go);
      co_await engine::WaitForSeconds{kWaitStep};
      co_return;
    }
    co_await engine::WaitForSeconds{kWaitStep};
  }
}

void AreaEffectController::StopWait(const engine::GameObject& target) {
  const auto wait = waitingRoutines_.find(&target);
  if (wait == waitingRoutines_.end()) return;
  StopCoroutine(wait->second);
  // Forgetting the wait lets the object's next entry start a new one.
  waitingRoutines_.erase(wait);
}

void AreaEffectController::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  // Before the layer test: an object whose layer changed while inside stops waiting too.
  StopWait(target);
  if (!InLayers(target)) return;
  if (settings_.exitEffect) settings_.exitEffect->Apply(target, &gameObject(), owner_.get(), {});
  if (const auto given = affectedBuffs_.find(&target); given != affectedBuffs_.end()) {
    if (const std::shared_ptr<effects::BuffBase> buff = given->second.lock(); buff && buff->isRun()) buff->ForceStop();
    affectedBuffs_.erase(given);
  }
  if (const auto given = affectedPerkIndexes_.find(&target); given != affectedPerkIndexes_.end()) {
    if (player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(given->second.target.get())) {
      perks->RemovePerk(given->second.handle);
    }
    affectedPerkIndexes_.erase(given);
  }
}

// Waits are stopped first, so none can hand out a buff during the cleanup. The maps are emptied
// into locals before anything is stopped, so changes to the members during ForceStop or RemovePerk
// cannot upset the loops. The exit effect is not applied here.
void AreaEffectController::OnDisable() {
  for (const auto& [target, wait] : waitingRoutines_) StopCoroutine(wait);
  waitingRoutines_.clear();
  const auto buffs = std::exchange(affectedBuffs_, {});
  for (const auto& [target, held] : buffs) {
    if (const std::shared_ptr<effects::BuffBase> buff = held.lock(); buff && buff->isRun()) buff->ForceStop();
  }
  const auto perks = std::exchange(affectedPerkIndexes_, {});
  for (const auto& [target, given] : perks) {
    if (player::PlayerPerks* holder = player::PlayerPerks::GetPlayerPerks(given.target.get())) holder->RemovePerk(given.handle);
  }
}

}  // namespace skills
