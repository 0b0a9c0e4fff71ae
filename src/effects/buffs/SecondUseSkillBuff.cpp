/*
 * Makes the target's spell slot ready at the start and turns its cooldown on at the end.
 */
#include "src/effects/buffs/SecondUseSkillBuff.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"

namespace effects {

namespace {
skills::SkillController* TargetSkills(const BuffBase& buff) {
  engine::GameObject* target = buff.affectedObject();
  return target ? target->GetComponent<skills::SkillController>() : nullptr;
}
}  // namespace

void SecondUseSkillBuff::OnStart() {
  BuffBase::OnStart();
  if (skills::SkillController* skills = TargetSkills(*this)) skills->ResetSpellSlotCd(spellSlot);
}

void SecondUseSkillBuff::ForceStop() {
  // The pointer form of any_cast gives null for data of another type, so the stop still goes on.
  // The mark is set first, so whatever the stop triggers already sees it.
  if (const auto* giver = std::any_cast<engine::Ref<skills::Skill>>(&data()); giver && *giver) {
    (*giver)->set_isUsingAgain(true);
  }
  BuffBase::ForceStop();
}

void SecondUseSkillBuff::OnEnd() {
  if (skills::SkillController* skills = TargetSkills(*this)) skills->EnableSkillCd(spellSlot);
  BuffBase::OnEnd();
}

}  // namespace effects
