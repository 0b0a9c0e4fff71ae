/*
 * Turns the hero's kills into a growing perk value. Each copy adds the perk at 0 on enabling, but
 * only the deciding client listens for kills; it works out the new total and sends it by RPC to
 * all, itself included. OnDestroy stops the counting and takes the perk away.
 */
#include "src/skills/passive/AddDamageForKillMobsSkill.h"

#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/stats/PlayerPerks.h"

namespace skills {

void AddDamageForKillMobsSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("UpdatePerkValueRPC", &AddDamageForKillMobsSkill::UpdatePerkValueRPC, engine::Sender::Owner());
}

void AddDamageForKillMobsSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<AddDamageForKillMobsSkillDescription>(description, "AddDamageForKillMobsSkill");
  mobsKilled_ = 0;
}

void AddDamageForKillMobsSkill::OnSkillEnable(engine::GameObject& player) {
  playerPerks_ = player::PlayerPerks::GetPlayerPerks(&player);
  player::PlayerPerks* perks = playerPerks_.get();
  if (!perks) return;
  perks->AddPerk(perkType, 0, true);
  if (!Decides()) return;
  // Only the deciding client's copy may tell the others.
  perks->AddPerkToOthers(perkType, 0, true);
  subs_.Add<core::MobDieEvent>(this, &AddDamageForKillMobsSkill::OnMobDie);
}

void AddDamageForKillMobsSkill::OnDestroy() {
  subs_.Clear();
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(perkType);
}

void AddDamageForKillMobsSkill::OnMobDie(core::MobDieEventArgs* const& args) {
  player::PlayerPerks* perks = playerPerks_.get();
  realtime::NetworkView* view = heroView();
  if (!myDescription_ || !args || !perks || !view || !IsHeroKill(*args)) return;
  // The count is not reset here, so with mobsToKill 10, kills 1 to 9 change nothing and each from
  // the 10th on goes further.
  if (++mobsKilled_ < myDescription_->mobsToKill) return;
  const float value = perks->GetPerkValue(perkType);
  // Tested before adding, so the value may end above maxDamage: with addDamage 4 and maxDamage 10
  // it goes 0, 4, 8, 12 and stays there.
  if (value >= myDescription_->maxDamage) return;
  view->RPC<&AddDamageForKillMobsSkill::UpdatePerkValueRPC>(realtime::RpcTarget::All, value + myDescription_->addDamage);
}

void AddDamageForKillMobsSkill::UpdatePerkValueRPC(float value) {
  player::PlayerPerks* perks = playerPerks_.get();
  if (!perks) return;
  // The RPC carries the full total, so the old entry goes first rather than staying beside the new
  // one.
  perks->RemovePerk(perkType);
  perks->AddPerk(perkType, value, true);
}

}  // namespace skills
