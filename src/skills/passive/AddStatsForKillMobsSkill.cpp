/*
 * Counts the hero's kills on the deciding client and applies a stat change when the target is
 * reached, after which isDone_ stops further counting. Two sources drive the count: mob deaths
 * raise it, and the health component's damage callback can set it back to 0.
 */
#include "src/skills/passive/AddStatsForKillMobsSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/PlayerHealth.h"

namespace skills {

void AddStatsForKillMobsSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<AddStatsForKillMobsSkillDescription>(description, "AddStatsForKillMobsSkill");
  changePlayerParamsEffect_ =
      myDescription_ ? NamedEffect(myDescription_->changePlayerParamsEffect, "AddStatsForKillMobsSkill") : nullptr;
  mobsKilled_ = 0;
  isDone_ = false;
}

void AddStatsForKillMobsSkill::OnSkillEnable(engine::GameObject& player) {
  if (!Decides()) return;
  subs_.Add<core::MobDieEvent>(this, &AddStatsForKillMobsSkill::OnMobDie);
  playerHealth_ = player.GetComponent<player::PlayerHealth>();
  if (player::PlayerHealth* health = playerHealth_.get()) {
    damagedListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any*) { OnGetDamaged(); });
  }
}

void AddStatsForKillMobsSkill::OnDestroy() {
  subs_.Clear();
  // The callback captures a bare pointer to this skill, so it must be removed before the skill
  // goes. A zero damagedListener_ means none was registered.
  if (player::PlayerHealth* health = playerHealth_.get(); health && damagedListener_) health->onGetDamaged.Unsubscribe(damagedListener_);
}

void AddStatsForKillMobsSkill::OnMobDie(core::MobDieEventArgs* const& args) {
  if (!myDescription_ || isDone_ || !args || !IsHeroKill(*args)) return;
  if (++mobsKilled_ < myDescription_->mobsToKill) return;
  isDone_ = true;
  if (changePlayerParamsEffect_) ApplyStatChange(*changePlayerParamsEffect_);
}

void AddStatsForKillMobsSkill::OnGetDamaged() {
  // With dontGetDamage set and mobsToKill 5, a hit after 4 kills means 5 more are needed.
  if (myDescription_ && !isDone_ && myDescription_->dontGetDamage) mobsKilled_ = 0;
}

}  // namespace skills
