/*
 * Starts a healing effect on the hero when a fight ends. The fight-end event leads the master's
 * copy to send StartHeal to every client, and the copy that decides for the hero applies the
 * effect, so it is applied once though each client gets the call.
 */
#include "src/skills/passive/HealAfterBattleSkill.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/dungeon/rooms/RoomEvents.h"

namespace skills {

void HealAfterBattleSkill::BindMethods(engine::MethodTable& t) {
  // The registration names the master as sender, matching the check in OnFightEnd.
  t.Rpc("StartHeal", &HealAfterBattleSkill::StartHeal, engine::Sender::Master());
}

void HealAfterBattleSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<HealAfterBattleSkillDescription>(description, "HealAfterBattleSkill");
  healBuffEffect_ = myDescription_ ? NamedEffect(myDescription_->healBuffEffect, "HealAfterBattleSkill") : nullptr;
}

void HealAfterBattleSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<dungeon::FightEndEvent>(this, &HealAfterBattleSkill::OnFightEnd);
}

// Every copy listens, so whoever is master at the fight's end sends, also after a hand-over.
void HealAfterBattleSkill::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (realtime::NetworkView* view = heroView()) view->RPC<&HealAfterBattleSkill::StartHeal>(realtime::RpcTarget::All);
}

void HealAfterBattleSkill::StartHeal() {
  engine::GameObject* hero = playerGo();
  // A description that is missing or names no known effect leaves healBuffEffect_ null, and the
  // call then does nothing.
  if (hero && healBuffEffect_ && Decides()) healBuffEffect_->Apply(*hero, nullptr, nullptr, {});
}

}  // namespace skills
