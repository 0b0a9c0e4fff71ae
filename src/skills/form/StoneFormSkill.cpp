/*
 * Cast locks the hero on its owner's client and tells every client to show the stone look; after
 * the duration, SendEnd tells them all to undo it. The locks on movement, skills and damage are
 * set and lifted by the owner only, while the frozen animation, material, effects and sounds
 * belong to every client. isRun_ blocks a second cast until the end call has arrived, and
 * endPending_ makes sure the end is sent once, whether by the coroutine or by OnDestroy.
 */
#include "src/skills/form/StoneFormSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
void PlayStoneSound(const std::string& sound, engine::GameObject& hero) {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &hero.transform());
}

// Switching the animator off holds the hero in the pose it had at that moment; switching it on
// lets the animation go on.
void SetStoneAnimatorEnabled(engine::GameObject& hero, bool enabled) {
  const auto* animator = hero.GetComponent<player::PlayerAnimator>();
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->set_enabled(enabled);
}
}  // namespace

void StoneFormSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartStoneFormRPC", &StoneFormSkill::StartStoneFormRPC, engine::Sender::Owner());
  t.Rpc("EndStoneFormRPC", &StoneFormSkill::EndStoneFormRPC, engine::Sender::Owner());
}

void StoneFormSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<StoneFormSkillDescription>(description, "StoneFormSkill");
}

// One flag drives all the locks, with immortality running opposite to the rest: true makes the
// hero immortal and takes away moving, turning and casting. Parts the hero lacks are skipped.
void StoneFormSkill::SetStone(bool stone) {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (auto* health = hero->GetComponent<player::PlayerHealth>()) health->set_isImmortal(stone);
  if (auto* controller = player::PlayerController::GetPlayerController(hero)) {
    controller->set_canMove(!stone);
    controller->set_canRotate(!stone);
  }
  if (auto* skills = hero->GetComponent<SkillController>()) skills->SetCanUseSkills(!stone);
}

void StoneFormSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view || isRun_) return;
  // Both flags are set before the call is sent, as EndStoneFormRPC and SendEnd rely on them.
  isRun_ = true;
  endPending_ = true;
  view->RPC<&StoneFormSkill::StartStoneFormRPC>(realtime::RpcTarget::All, view->viewID());
  SetStone(true);
  StartCoroutine(Form());
}

engine::Routine StoneFormSkill::Form() {
  // The duration is read once, before the wait, so a description set later does not change the
  // length of a running form.
  co_await engine::WaitForSeconds{myDescription_->duration};
  SendEnd();
}

void StoneFormSkill::SendEnd() {
  realtime::NetworkView* view = OwnHeroView();
  // The flag is cleared just before sending, so when the coroutine has already ended the form, a
  // later OnDestroy sends nothing.
  if (!endPending_ || !view) return;
  endPending_ = false;
  view->RPC<&StoneFormSkill::EndStoneFormRPC>(realtime::RpcTarget::All, view->viewID());
}

void StoneFormSkill::OnDestroy() {
  // Taken away in stone: the running client still ends the form everywhere.
  SendEnd();
}

// True also promises that playerGo() is not null, which both receivers rely on when they
// dereference it. If this skill's hero has view 12, a call carrying 13 is logged under the name in
// call and refused.
bool StoneFormSkill::IsOwnHero(std::int32_t heroViewId, const char* call) const {
  const realtime::NetworkView* view = heroView();
  if (view && view->viewID() == heroViewId && playerGo()) return true;
  engine::Log::Error(std::string(call) + ": view " + std::to_string(heroViewId) + " is not this skill's hero");
  return false;
}

void StoneFormSkill::StartStoneFormRPC(std::int32_t heroViewId) {
  if (!myDescription_ || !IsOwnHero(heroViewId, "StartStoneFormRPC")) return;
  engine::GameObject& hero = *playerGo();
  SetStoneAnimatorEnabled(hero, false);
  AreaSkillRules::SpawnFx(myDescription_->startFx, hero.transform().position(), hero.transform().rotation(), kFxSeconds);
  PlayStoneSound(myDescription_->startSound, hero);
  if (auto* render = hero.GetComponent<player::PlayerRenderController>()) render->SetMaterial(myDescription_->stoneFormMaterial);
}

void StoneFormSkill::EndStoneFormRPC(std::int32_t heroViewId) {
  if (!myDescription_ || !IsOwnHero(heroViewId, "EndStoneFormRPC")) return;
  engine::GameObject& hero = *playerGo();
  SetStoneAnimatorEnabled(hero, true);
  AreaSkillRules::SpawnFx(myDescription_->endFx, hero.transform().position(), hero.transform().rotation(), kFxSeconds);
  PlayStoneSound(myDescription_->endSound, hero);
  // Goes back to the hero's default look and not to a stored one, so nothing has to be remembered
  // at the start.
  if (auto* render = hero.GetComponent<player::PlayerRenderController>()) render->SetPlayerDefaultMaterial();
  // Only the owner set the locks in Cast, so only the owner lifts them.
  if (OwnHeroView()) SetStone(false);
  isRun_ = false;
}

}  // namespace skills
