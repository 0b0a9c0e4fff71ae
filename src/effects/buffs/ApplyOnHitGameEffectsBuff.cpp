/*
 * Listens to the hits of the owner's SkillController and, when a fitting one lands on the marked
 * target, ends the buff through ForceStop, which detonates first. The stack limit and the target's
 * death in BuffBase reach the same override. An expired duration goes straight to OnEnd and so
 * skips Detonate. OnEnd also drops the listener and ends the companion buff.
 */
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"

#include "engine/GameObject.h"
#include "src/core/data/DamageEffect.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"

namespace effects {

// Covers a copy dropped without OnEnd; after OnEnd the id is already 0 and nothing happens.
ApplyOnHitGameEffectsBuff::~ApplyOnHitGameEffectsBuff() { Withdraw(); }

void ApplyOnHitGameEffectsBuff::LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) {
  permanentBuff = assets.Ref(entry, "permanentBuff");
}

void ApplyOnHitGameEffectsBuff::OnStart() {
  engine::GameObject* owner = GetOwner();
  skills::SkillController* skills = owner ? owner->GetComponent<skills::SkillController>() : nullptr;
  // OnStart repeats with each refreshed stack, so the id guards against a second subscription, as
  // insaniatedBuff_ does against a second companion.
  if (skills && hitListener_ == 0) {
    listened_ = skills;
    // The copy may go with its registry entry while the owner's controller stays.
    hitListener_ = skills->onHitTarget.Subscribe(
        [self = std::weak_ptr<BuffBase>(shared_from_this())](const core::OnHitTargetEventArgs& hit) {
          if (auto buff = std::static_pointer_cast<ApplyOnHitGameEffectsBuff>(self.lock())) {
            buff->OnOwnerHit(hit.targetGo, hit.isCriticalHit);
          }
        });
  }
  engine::GameObject* target = affectedObject();
  if (permanentBuff && !insaniatedBuff_ && target) {
    insaniatedBuff_ = BuffBase::AddBuff(*permanentBuff, *target, affectingObject(), owner);
  }
  BuffBase::OnStart();
}

void ApplyOnHitGameEffectsBuff::OnOwnerHit(const engine::GameObject* target, bool critical) {
  // With useMaxStacks hits are ignored and the mark waits for its stacks to fill.
  if (!isRun() || target != affectedObject() || useMaxStacks) return;
  // In critical mode a normal hit compares true with false and fails; in nonCritical mode it
  // compares false with false and matches.
  const bool matches = applyOnHitMode == HitMode::both || (applyOnHitMode == HitMode::critical) == critical;
  if (matches) ForceStop();
}

void ApplyOnHitGameEffectsBuff::ForceStop() {
  // Detonation comes first because the base call zeroes the stack count that scales the damage.
  if (isRun()) Detonate();
  BuffBase::ForceStop();
}

void ApplyOnHitGameEffectsBuff::Detonate() {
  engine::GameObject* target = affectedObject();
  if (!target) return;
  for (const GameEffect* effect : gameEffects) {
    if (effect) effect->Apply(*target, affectingObject(), GetOwner(), {});
  }
  if (!damageEffect || !useStacks) return;
  if (useMaxStacks) {
    damageEffect->Apply(*target, affectingObject(), GetOwner(), {});
    return;
  }
  // The hit's amount is taken at once, so a local copy carries the stacks.
  DamageEffect scaled = *damageEffect;
  // Three stacks set damageMult to 3 in the copy, while the shared asset keeps its own value.
  scaled.damageMult = static_cast<float>(curStacksCount());
  scaled.Apply(*target, affectingObject(), GetOwner(), {});
}

void ApplyOnHitGameEffectsBuff::Withdraw() {
  if (skills::SkillController* skills = listened_.get(); skills && hitListener_ != 0) skills->onHitTarget.Unsubscribe(hitListener_);
  listened_ = nullptr;
  hitListener_ = 0;
}

void ApplyOnHitGameEffectsBuff::OnEnd() {
  Withdraw();
  if (insaniatedBuff_ && insaniatedBuff_->isRun()) insaniatedBuff_->ForceStop();
  insaniatedBuff_ = nullptr;
  BuffBase::OnEnd();
}

}  // namespace effects
