/*
 * Plays a character's animations and mirrors the networked ones on the other clients. Local calls
 * go through Active(), which gives nothing while the animator is missing, disabled or on an
 * inactive object, so they then do nothing. Networked calls go through Net, which sends a remote
 * call to everyone; the method it names then makes the change on each receiving client. A hero
 * gets its animator and mining pick from the new-model event, other characters find theirs in
 * Awake. EnableAnimator brings an animator back to a fresh state whenever the object is
 * instantiated or its animator replaced.
 */
#include "src/player/hero/PlayerAnimator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/hero/HeroMiningPick.h"
#include "src/player/hero/HeroModelData.h"

namespace player {

namespace {
// Fixed names, hashed once.
struct Ids {
  int speed = engine::Animator::StringToHash("Speed");
  int direction = engine::Animator::StringToHash("Direction");
  int turn = engine::Animator::StringToHash("Turn");
};
// Hashing happens on the first call; Awake makes that call so the cost does not fall on the first
// animated frame.
const Ids& Id() {
  static const Ids ids;
  return ids;
}

constexpr int kNoDeathAnimationLayer = 22;
constexpr float kPlainPlaybackSpeed = 3.0f;
constexpr float kPlaybackPerSpeed = 0.04f;
}  // namespace

void PlayerAnimator::BindMethods(engine::MethodTable& t) {
  // Sent by the object's controller: a mob's tree on the master, which controls room objects.
  t.Rpc("AttackAnimRPC", &PlayerAnimator::AttackAnimRPC, engine::Sender::Owner());
  t.Rpc("RoundStrikeAnimRPC", &PlayerAnimator::RoundStrikeAnimRPC, engine::Sender::Owner());
  t.Rpc("DeathAnim", &PlayerAnimator::DeathAnim, engine::Sender::Owner());
  t.Rpc("JumpAttackAnimRPC", &PlayerAnimator::JumpAttackAnimRPC, engine::Sender::Owner());
  t.Rpc("SetAnimatorSpeedRPC", &PlayerAnimator::SetAnimatorSpeedRPC, engine::Sender::Owner());
  t.Rpc("DisableAnimatorRPC", &PlayerAnimator::DisableAnimatorRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &PlayerAnimator::OnDespawned);
}

// Finds a component only between its Awake, which registers it, and its OnDestroy, which removes
// it.
PlayerAnimator* PlayerAnimator::GetPlayerAnimator(const engine::GameObject* go) {
  return engine::Singleton<ObjectRegistry<PlayerAnimator>>::Get().Find(go);
}

void PlayerAnimator::Awake() {
  engine::Singleton<ObjectRegistry<PlayerAnimator>>::Get().Add(gameObject(), *this);
  Id();
  // isHero_ is read here, so set_isHero(true) has to come before Awake to keep a hero from
  // searching its own object.
  if (!isHero_) animator_ = GetComponent<engine::Animator>();
  subs_.Add<NewModelInstantiateEvent>(this, &PlayerAnimator::OnNewModel);
}

void PlayerAnimator::OnDestroy() {
  engine::Singleton<ObjectRegistry<PlayerAnimator>>::Get().Remove(gameObject(), *this);
  OnDespawned();
}

void PlayerAnimator::OnPhotonInstantiate(const realtime::MessageInfo&) { EnableAnimator(); }

// Undoes what LobbyIdleAnim left behind: root motion would otherwise keep moving the object, and
// the lobby loop would keep firing triggers.
void PlayerAnimator::OnDespawned() {
  if (engine::Animator* a = animator_.get()) a->set_applyRootMotion(false);
  StopLobbyActions();
}

void PlayerAnimator::OnNewModel(HeroModelData* const& data) {
  if (!isHero_ || !data) return;
  const auto* view = GetComponent<realtime::NetworkView>();
  // The event reaches every PlayerAnimator, whoever the model is for; comparing view IDs picks out
  // the character that owns it.
  if (!view || view->viewID() != data->GetOwnerViewID()) return;
  // Overwritten even when the new model has no pick, so a pick of the previous model is not used
  // by mistake.
  miningPick_ = data->GetMiningPick();
  set_animator(data->GetAnimator());
}

void PlayerAnimator::set_animator(engine::Animator* animator) {
  animator_ = animator;
  EnableAnimator();
}

// Reverts DisableAnimatorRPC and any changed playback speed. Rebind comes after enabling, and a
// mob also drops a leftover Respawn trigger so that it does not fire on the fresh state.
void PlayerAnimator::EnableAnimator() {
  engine::Animator* a = animator_.get();
  if (!a) return;
  a->set_enabled(true);
  a->set_speed(1);
  a->Rebind();
  if (!isHero_) a->ResetTrigger("Respawn");
}

engine::Animator* PlayerAnimator::Active() const {
  engine::Animator* a = animator_.get();
  return a && a->isActiveAndEnabled() ? a : nullptr;
}

// Callers do not play the animation themselves, since the All target includes the sender. The
// check here is only that an animator exists, not that it is enabled; each receiver applies its
// own test in the called method.
template <auto Method, class... A>
void PlayerAnimator::Net(A... args) {
  if (!animator_) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Method>(realtime::RpcTarget::All, args...);
}

void PlayerAnimator::MoveAnim(float speed, float direction) {
  engine::Animator* a = Active();
  if (!a) return;
  a->SetFloat(Id().speed, speed);
  a->SetFloat(Id().direction, direction);
  // Both branches give 1 at speed 3, so playback does not jump there. Speed 8 gives 1 + (8 - 3) *
  // 0.04 = 1.2.
  a->set_speed(speed < kPlainPlaybackSpeed ? 1.0f : 1.0f + (speed - kPlainPlaybackSpeed) * kPlaybackPerSpeed);
}

void PlayerAnimator::TurmAnim(bool turn) {
  if (engine::Animator* a = Active()) a->SetBool(Id().turn, turn);
}

void PlayerAnimator::AttackAnimNet(std::int32_t attack) { Net<&PlayerAnimator::AttackAnimRPC>(attack); }

void PlayerAnimator::AttackAnimRPC(std::int32_t attack) { AttackAnim(attack); }

void PlayerAnimator::AttackAnim(std::int32_t attack) {
  // Playing the state directly from time 0 restarts the clip when attacks follow each other
  // quickly, and leaves no trigger pending.
  if (engine::Animator* a = Active()) a->Play(attack == 1 ? "Attack" : "Attack2", 1, 0);
}

void PlayerAnimator::RoundStrikeAnimNet() { Net<&PlayerAnimator::RoundStrikeAnimRPC>(); }

void PlayerAnimator::RoundStrikeAnimRPC() {
  if (engine::Animator* a = Active()) a->SetTrigger("RoundAttack");
}

void PlayerAnimator::MultiCastAnim() {
  if (engine::Animator* a = Active()) a->SetTrigger("MultiCast");
}

void PlayerAnimator::MultiCastAnimStop() {
  // Jumps layer 1 straight to Idle, cutting off whatever that layer was playing.
  if (engine::Animator* a = Active()) a->Play("Idle", 1, 0);
}

void PlayerAnimator::BlinkAnim() {
  if (engine::Animator* a = Active()) a->SetTrigger("Blink");
}

void PlayerAnimator::PistolShootAnim(bool shoot) {
  if (engine::Animator* a = Active()) a->SetBool("PistolShoot", shoot);
}

void PlayerAnimator::ExplodeAnim() {
  if (engine::Animator* a = Active()) a->SetTrigger("Explode");
}

void PlayerAnimator::DeathAnim() {
  engine::Animator* a = Active();
  if (!a || gameObject().layer() == kNoDeathAnimationLayer) return;
  // Death and Respawn clear each other's trigger first: one still pending would otherwise pull the
  // character out of the state just asked for.
  a->ResetTrigger("Respawn");
  a->SetTrigger("Death");
}

void PlayerAnimator::NetDeathAnim() { Net<&PlayerAnimator::DeathAnim>(); }

void PlayerAnimator::OnStunAnim() {
  if (engine::Animator* a = Active()) a->SetTrigger("OnStun");
}

void PlayerAnimator::ChargeAnimRPC() {
  if (engine::Animator* a = Active()) a->SetTrigger("OnCharge");
}

void PlayerAnimator::OnJumpAttackAnimNet() { Net<&PlayerAnimator::JumpAttackAnimRPC>(); }

void PlayerAnimator::JumpAttackAnimRPC() {
  if (engine::Animator* a = Active()) a->SetTrigger("JumpAttack");
}

void PlayerAnimator::RespwnAnim() {
  engine::Animator* a = Active();
  if (!a) return;
  a->ResetTrigger("Death");
  a->SetTrigger("Respawn");
}

void PlayerAnimator::SetInteract(bool interact) {
  if (engine::Animator* a = Active()) a->SetBool("Interact", interact);
}

HeroMiningPick* PlayerAnimator::miningPick() const { return miningPick_.get(); }

void PlayerAnimator::MiningPickAnimationStart(engine::GameObject* goldOre) {
  HeroMiningPick* pick = miningPick_.get();
  // Without a pick the method ends before the animator is touched, so no mining clip plays with
  // empty hands.
  if (!pick) {
    engine::Log::Error("Mining pick is null");
    return;
  }
  pick->SetOre(goldOre);
  pick->ShowPick();
  if (engine::Animator* a = Active()) a->SetBool("IsMining", true);
}

// The two halves are independent: the pick is hidden even when the animator is inactive, and the
// clip ends even when the pick is gone.
void PlayerAnimator::MiningPickAnimationEnd() {
  if (HeroMiningPick* pick = miningPick_.get()) pick->HidePick();
  if (engine::Animator* a = Active()) a->SetBool("IsMining", false);
}

void PlayerAnimator::SetOnMount(bool onMount) {
  if (engine::Animator* a = Active()) a->SetBool("IsOnMount", onMount);
}

void PlayerAnimator::SetTeleport(bool teleport) {
  engine::Animator* a = Active();
  if (!a) return;
  // Turning and walking are cleared both on entering and on leaving the teleport, so neither
  // blends into it or resumes from old values.
  a->SetBool(Id().turn, false);
  a->SetFloat(Id().speed, 0);
  a->SetBool("Teleport", teleport);
}

void PlayerAnimator::LobbyIdleAnim() {
  engine::Animator* a = Active();
  if (!a) return;
  a->set_applyRootMotion(true);
  a->SetTrigger("LobbyIdle");
  // Ends a loop left from an earlier call; otherwise two loops would run and only the newer could
  // be stopped.
  StopLobbyActions();
  lobbyActions_ = StartCoroutine(LobbyActions());
}

void PlayerAnimator::StopLobbyActions() {
  if (lobbyActions_) StopCoroutine(lobbyActions_);
  // Emptying the handle makes a repeated stop harmless.
  lobbyActions_ = {};
}

// With the default 5 and 5 seconds the actions fire at 5, 15, 25 seconds and so on. The loop ends
// by itself once the animator is gone.
engine::Routine PlayerAnimator::LobbyActions() {
  while (animator_) {
    co_await engine::WaitForSeconds{idleActionCd_};
    // Fetched again because the animator may have been replaced or destroyed during the wait.
    if (engine::Animator* a = animator_.get()) a->SetTrigger("OnLobbyAction");
    co_await engine::WaitForSeconds{animationDuration_};
  }
  // The finished loop drops its own handle, so StopLobbyActions does not try to stop it later.
  lobbyActions_ = {};
}

void PlayerAnimator::StandFromBack(bool stand) {
  if (engine::Animator* a = Active()) a->SetBool("GetUpFromBack", stand);
}

void PlayerAnimator::MobCast(bool cast) {
  if (engine::Animator* a = Active()) a->SetBool("IsCast", cast);
}

void PlayerAnimator::MobHandUpCast(bool cast) {
  if (engine::Animator* a = Active()) a->SetBool("IsHandUpCast", cast);
}

void PlayerAnimator::SetAnimatorSpeed(float speed) { Net<&PlayerAnimator::SetAnimatorSpeedRPC>(speed); }

// Works on a disabled animator too, as it skips Active(). The value lasts only until MoveAnim or
// EnableAnimator next sets the playback speed.
void PlayerAnimator::SetAnimatorSpeedRPC(float speed) {
  if (engine::Animator* a = animator_.get()) a->set_speed(speed);
}

void PlayerAnimator::DisableAnimatorNet() { Net<&PlayerAnimator::DisableAnimatorRPC>(); }

// From here on Active() gives nothing, so parameters and triggers are ignored until EnableAnimator
// runs.
void PlayerAnimator::DisableAnimatorRPC() {
  if (engine::Animator* a = animator_.get()) a->set_enabled(false);
}

}  // namespace player
