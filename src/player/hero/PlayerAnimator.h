#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Animator;
class MethodTable;
}

namespace player {

struct HeroModelData;
class HeroMiningPick;

// The one door through which gameplay sets a character model's animator: parameters, attack states
// and triggers, with remote-call forms that play the same animation on every client. Every call
// tolerates a missing animator (a hero's model arrives later; a mob's may be gone) by doing nothing.
class PlayerAnimator final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerAnimator* GetPlayerAnimator(const engine::GameObject* go);

  // A hero's model, with its animator, arrives by NewModelInstantiateEvent; any other character's
  // animator sits on its own object.
  void set_isHero(bool isHero) { isHero_ = isHero; }
  engine::Animator* animator() const { return animator_.get(); }
  // The animator of the hero model being shown; enabled and rebound.
  void set_animator(engine::Animator* animator);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Playback speed 1 below speed 3, then 4 percent faster per unit of speed.
  void MoveAnim(float speed, float direction);
  void TurmAnim(bool turn);
  void AttackAnimNet(std::int32_t attack);
  // Attack 1 plays "Attack", any other "Attack2", on layer 1.
  void AttackAnimRPC(std::int32_t attack);
  void AttackAnim(std::int32_t attack);
  void RoundStrikeAnimNet();
  void RoundStrikeAnimRPC();
  void MultiCastAnim();
  void MultiCastAnimStop();
  void BlinkAnim();
  void PistolShootAnim(bool shoot);
  void ExplodeAnim();
  // Skipped on layer 22.
  void DeathAnim();
  void NetDeathAnim();
  void OnHitAnim() {}
  void OnStunAnim();
  void OnChargeAnimNet() {}
  void ChargeAnimRPC();
  void OnJumpAttackAnimNet();
  void JumpAttackAnimRPC();
  void RespwnAnim();
  void SetInteract(bool interact);
  void SetTeleport(bool teleport);
  // The Witch riding her broom.
  void SetOnMount(bool onMount);
  // Root motion on, and a lobby action every idleActionCd + animationDuration seconds.
  void LobbyIdleAnim();
  // Set when a knocked-down character rises; its waiter clears it at the get-up clip's end.
  void StandFromBack(bool stand = true);
  void MobCast(bool cast);
  void MobHandUpCast(bool cast);
  // The pick of the hero's model comes out for the ore and the mining clip loops until the end;
  // a model without a pick logs and does nothing.
  void MiningPickAnimationStart(engine::GameObject* goldOre);
  void MiningPickAnimationEnd();
  HeroMiningPick* miningPick() const;
  void SetAnimatorSpeed(float speed);
  void SetAnimatorSpeedRPC(float speed);
  void DisableAnimatorNet();
  void DisableAnimatorRPC();

 private:
  // The animator when it exists, is enabled and its object is active; else none.
  engine::Animator* Active() const;
  template <auto Method, class... A>
  void Net(A... args);
  void OnNewModel(HeroModelData* const& data);
  void EnableAnimator();
  void StopLobbyActions();
  engine::Routine LobbyActions();

  bool isHero_ = false;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<HeroMiningPick> miningPick_;
  float idleActionCd_ = 5;
  float animationDuration_ = 5;
  engine::Coroutine lobbyActions_;
  core::Subscriptions subs_;
};

}  // namespace player
