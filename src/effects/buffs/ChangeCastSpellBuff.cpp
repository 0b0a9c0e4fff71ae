#include "src/effects/buffs/ChangeCastSpellBuff.h"

#include <memory>

#include "engine/GameObject.h"
#include "src/skills/core/SkillController.h"

namespace effects {

void ChangeCastSpellBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  auto* skills = target ? target->GetComponent<skills::SkillController>() : nullptr;
  if (!skills) return;
  skills->SetChangeCastSpellBuff(std::static_pointer_cast<ChangeCastSpellBuff>(shared_from_this()));
  if (isResetCd) skills->ResetSpellSlotCd(spellSlot);
}

}  // namespace effects
