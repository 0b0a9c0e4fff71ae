/*
 * Hands the running buff to the target's SkillController, optionally clears one slot's cooldown,
 * and shows the time-shift visual from start to end.
 */
#include "src/effects/buffs/ChangeCastSpellBuff.h"

#include <memory>

#include "engine/GameObject.h"
#include "src/skills/attackobjects/TimeShiftFxController.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void ChangeCastSpellBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  if (auto* fx = target ? target->GetComponent<skills::TimeShiftFxController>() : nullptr) fx->ShowFx();
  auto* skills = target ? target->GetComponent<skills::SkillController>() : nullptr;
  if (!skills) return;
  // The controller gets a shared pointer and OnEnd does not withdraw it; isRun tells a holder that
  // the buff has ended.
  skills->SetChangeCastSpellBuff(std::static_pointer_cast<ChangeCastSpellBuff>(shared_from_this()));
  if (isResetCd) skills->ResetSpellSlotCd(spellSlot);
}

void ChangeCastSpellBuff::OnEnd() {
  BuffBase::OnEnd();
  engine::GameObject* target = affectedObject();
  if (auto* fx = target ? target->GetComponent<skills::TimeShiftFxController>() : nullptr) fx->HideFx();
}

}  // namespace effects
