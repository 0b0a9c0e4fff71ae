/*
 * Carries out a pet's melee attack in two stages. The owning client turns the pet, fixes the
 * damage and sends both target and damage to all clients. Each receiver then plays the attack
 * animation and runs a short coroutine that moves the pet towards the target and deals the damage
 * at its end. One coroutine handle covers the blow under way, so a new blow or the pet's death
 * cancels it.
 */
#include "src/effects/pets/PetMeeleAttackSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/pets/PetController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"

namespace effects {
namespace {
constexpr float kMeeleSoundVolume = 0.5f;
}  // namespace

void PetMeeleAttackSkill::BindMethods(engine::MethodTable& t) {
  PetSkill::BindMethods(t);
  t.Rpc("MeeleDamageRPC", &PetMeeleAttackSkill::MeeleDamageRPC, engine::Sender::Owner());
}

int PetMeeleAttackSkill::BlowDamage() const {
  const player::PlayerParams* params = playerParams_.get();
  // The cast drops the fraction of the power: damage 10 with power 4.7 gives 14. Without stats the
  // description's damage stands alone.
  return skillDescription_.damage + (params ? static_cast<int>(params->skillPower.GetValue()) : 0);
}

void PetMeeleAttackSkill::CastToTarget(engine::GameObject* target) {
  if (!IsOwned() || !target) return;
  const auto* targetView = target->GetComponent<realtime::NetworkView>();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!targetView || !view) return;
  TurnTo(*target);
  view->RPC<&PetMeeleAttackSkill::MeeleDamageRPC>(realtime::RpcTarget::All, targetView->viewID(),
                                                    static_cast<std::int32_t>(BlowDamage()));
  // Reached only after the call is sent, so a cast given up above does not start the cooldown.
  Cast();
}

void PetMeeleAttackSkill::MeeleDamageRPC(std::int32_t targetViewId, std::int32_t damage) {
  realtime::NetworkView* targetView = realtime::RealtimeClient::Get().FindView(targetViewId);
  if (!targetView) {
    engine::Log::Warning("PetMeeleAttackSkill: target == null");
    return;
  }
  if (player::PlayerAnimator* animator = petAnimator_.get()) {
    animator->AttackAnim(isOneAttackAnimation_ ? 1 : engine::Random::Range(1, 3));
  }
  // A blow still closing in is dropped without dealing its damage; otherwise two routines would
  // move the pet at once.
  if (blow_) StopCoroutine(blow_);
  blow_ = StartCoroutine(Blow(engine::Ref<engine::GameObject>(&targetView->gameObject()), damage));
}

engine::Routine PetMeeleAttackSkill::Blow(engine::Ref<engine::GameObject> target, std::int32_t damage) {
  const float start = engine::Time::time();
  while (engine::Time::time() < start + kCloseInSeconds) {
    if (engine::GameObject* t = target.get()) {
      const engine::Vector3 d = t->transform().position() - transform().position();
      const float distance = glm::length(d);
      // Inside the range the pet stands still but the wait goes on. The test against zero guards
      // the division below. A 0.02 s frame moves the pet 0.06 units, so a whole close-in covers
      // about 1.5.
      if (distance > skillDescription_.range && distance > 0) {
        transform().set_position(transform().position() + d / distance * (kCloseInSpeed * engine::Time::deltaTime()));
      }
    }
    co_await engine::NextFrame{};
  }
  blow_ = {};
  if (!attackSound_.empty()) engine::AudioManager::Get().Play(attackSound_, &transform(), kMeeleSoundVolume);
  // Looked up again because the target may have gone during the wait; the sound plays even then.
  engine::GameObject* t = target.get();
  player::Health* health = t ? player::Health::GetHealth(t) : nullptr;
  if (!health) co_return;
  // The blow counts as the owner hero's player's.
  const PetController* controller = petController_.get();
  const realtime::NetworkView* ownerView = controller ? controller->GetOwnerView() : nullptr;
  const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  // Without an owner view the pet's own view names the player, and -1 stands for neither.
  const int playerId = ownerView ? ownerView->ownerActorNr() : (view ? view->ownerActorNr() : -1);
  const engine::Vector3 force = transform().forward() * kPushForward + engine::Vector3(0, kPushUp, 0);
  health->Damage(damage, playerId, &gameObject(), force, false, false, nullptr);
}

void PetMeeleAttackSkill::OnDie(player::Health*, engine::Vector3) {
  // A pet that dies while closing in never lands its blow.
  if (blow_) StopCoroutine(blow_);
  blow_ = {};
}

}  // namespace effects
