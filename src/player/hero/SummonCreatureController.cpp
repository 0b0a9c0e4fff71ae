/*
 * Runs a summoned creature from its appearance to its removal. On the summoner's client, Run works
 * out the damage bonus, starts the behaviour tree and begins the lifetime wait; Attack and
 * CastProjectile then turn strikes and shots into messages. The receivers carry these out on each
 * client, finding targets, shots and the summoner by view id. The template, owner, lifetime and
 * effects must be set before Run, which reads the owner and starts the timer.
 */
#include "src/player/hero/SummonCreatureController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/VolleyRules.h"

namespace player {

void SummonCreatureController::BindMethods(engine::MethodTable& t) {
  // All sent on the creature's view by the summoner's client, which created it.
  t.Rpc("AppearCreature", &SummonCreatureController::AppearCreature, engine::Sender::Owner());
  t.Rpc("LeaveCreature", &SummonCreatureController::LeaveCreature, engine::Sender::Owner());
  t.Rpc("AttackRPC", &SummonCreatureController::AttackRPC, engine::Sender::Owner());
  t.Rpc("CreatureCastProjectile", &SummonCreatureController::CreatureCastProjectile, engine::Sender::Owner());
}

void SummonCreatureController::Awake() { behTree_ = GetComponent<engine::bt::BehaviourTree>(); }

void SummonCreatureController::SetTemplate(std::string projectile, engine::GameObject* firePoint, float addDamageCoef) {
  projectile_ = std::move(projectile);
  firePoint_ = firePoint;
  addDamageCoef_ = addDamageCoef;
}

void SummonCreatureController::SetOwner(realtime::NetworkView* owner) { owner_ = owner; }

void SummonCreatureController::SetFx(std::string appearance, std::string leave) {
  apperaranceFx_ = std::move(appearance);
  leaveFx_ = std::move(leave);
}

realtime::NetworkView* SummonCreatureController::OwnView() const { return GetComponent<realtime::NetworkView>(); }

// True only on the client that owns the creature's view, and only while the summoner still exists.
// Callers rely on it to use OwnView() and owner_ without another null check.
bool SummonCreatureController::IsSummoners() const {
  const realtime::NetworkView* view = OwnView();
  return view && view->isMine() && owner_.get();
}

void SummonCreatureController::Run() {
  if (!IsSummoners()) return;
  ownerPlayerParams_ = owner_->GetComponent<PlayerParams>();
  const PlayerParams* params = ownerPlayerParams_.get();
  // Fixed once, so later changes to the summoner's skill power don't affect this creature. The
  // fraction is dropped: skill power 33 with a coefficient of 0.5 gives 16. A summoner without
  // PlayerParams gives no bonus.
  addDamage_ = params ? static_cast<std::int32_t>(params->skillPower.GetValue() * addDamageCoef_) : 0;
  if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->set_enabled(true);
  // The tree starts after the bonus is set, so its first strike already includes it.
  if (engine::bt::BehaviourTree* tree = behTree_.get()) {
    tree->set_enabled(true);
    tree->EnableTree();
  }
  OwnView()->RPC<&SummonCreatureController::AppearCreature>(realtime::RpcTarget::All);
  startTime_ = engine::Time::time();
  StartCoroutine(LiveThenLeave());
}

// Checks only the creature's own view, not the summoner, so the creature still leaves on time when
// its summoner is gone.
engine::Routine SummonCreatureController::LiveThenLeave() {
  co_await engine::WaitForSeconds{lifetime_};
  realtime::NetworkView* view = OwnView();
  if (!view) co_return;
  // Sent before Destroy, because the message travels on the creature's view and the receivers read
  // its transform to place the effect.
  view->RPC<&SummonCreatureController::LeaveCreature>(realtime::RpcTarget::All);
  if (engine::bt::BehaviourTree* tree = behTree_.get()) {
    tree->DisableTree();
    tree->set_enabled(false);
  }
  startTime_ = 0;
  realtime::RealtimeClient::Get().Destroy(*view);
}

// The bonus is added here, on the sending side, so all clients get one finished number: damage 20
// with a bonus of 16 is sent as 36. A target without a network view can't be named in the message
// and is skipped.
void SummonCreatureController::Attack(Health& target, int damage, int /*playerId*/, engine::GameObject* /*damager*/) {
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  if (!IsSummoners() || !targetView) return;
  OwnView()->RPC<&SummonCreatureController::AttackRPC>(realtime::RpcTarget::All, damage + addDamage_, targetView->viewID(),
                                                       owner_->viewID());
}

void SummonCreatureController::CastProjectile(int damage, engine::Quaternion rotation) {
  if (!IsSummoners()) return;
  const engine::GameObject* point = firePoint_.get();
  // Without a fire point the shot starts at the creature's own position.
  const engine::Vector3 from = point ? point->transform().position() : transform().position();
  const realtime::NetworkView* shot = skills::VolleyRules::Create(projectile_, from, rotation, "SummonCreatureController");
  // Without a created projectile there is no view id to send, so the cast ends here.
  if (!shot) return;
  OwnView()->RPC<&SummonCreatureController::CreatureCastProjectile>(realtime::RpcTarget::All, shot->viewID(), from, rotation,
                                                                    realtime::RealtimeClient::Get().time(),
                                                                    damage + addDamage_, owner_->viewID());
}

void SummonCreatureController::AppearCreature() {
  skills::AreaSkillRules::SpawnFx(apperaranceFx_, transform().position(), transform().rotation(), kFxSeconds);
}

void SummonCreatureController::LeaveCreature() {
  skills::AreaSkillRules::SpawnFx(leaveFx_, transform().position(), transform().rotation(), kFxSeconds);
}

// Views are looked up anew on each client and may be gone by the time the message arrives. The
// target must carry MobHealth; any other kind of health is logged and skipped.
void SummonCreatureController::AttackRPC(std::int32_t damage, std::int32_t targetViewId, std::int32_t summonerViewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* target = client.FindView(targetViewId);
  realtime::NetworkView* summoner = client.FindView(summonerViewId);
  auto* health = target ? target->GetComponent<MobHealth>() : nullptr;
  if (!health || !summoner) {
    engine::Log::Error("SummonCreatureController: \"AttackRPC\" names view " + std::to_string(targetViewId) + " or " +
                         std::to_string(summonerViewId) + ", which is no mob or hero here; skipped");
    return;
  }
  // A creature facing (0, 0, 1) pushes with (0, 2000, 5000).
  const engine::Vector3 force = transform().forward() * kForwardForce + engine::Vector3(0, 1, 0) * kUpForce;
  // The summoner, not the creature, is passed as the attacker, with its actor number and object.
  health->Damage(damage, summoner->ownerActorNr(), &summoner->gameObject(), force, false, false, nullptr);
}

void SummonCreatureController::CreatureCastProjectile(std::int32_t projectileViewId, engine::Vector3 startPosition,
                                                      engine::Quaternion rotation, double /*networkTime*/, std::int32_t damage,
                                                      std::int32_t summonerViewId) {
  skills::Projectile* projectile = skills::VolleyRules::FindProjectile(projectileViewId, "SummonCreatureController");
  realtime::NetworkView* summoner = realtime::RealtimeClient::Get().FindView(summonerViewId);
  if (!projectile) return;
  if (!summoner) {
    engine::Log::Error("SummonCreatureController: no summoner of view " + std::to_string(summonerViewId) + "; shot skipped");
    return;
  }
  // Rotation, damage, start point and wall check point are all set before Run starts the flight.
  projectile->transform().set_rotation(rotation);
  skills::VolleyRules::Arm(*projectile, summoner, startPosition, damage);
  // Walls are judged from the creature, not from its summoner.
  projectile->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  projectile->Run();
}

}  // namespace player
