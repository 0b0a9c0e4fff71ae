/*
 * Runs a mob that chases one target and blows up beside it. SetTarget sends the target's view id
 * to all clients a frame later, and SetTargetRPC arms the mob and hands the target to its tree.
 * From then on the master alone measures the distance in Update and sends ExplodeKamikadze, which
 * runs the blast on every client that receives it.
 */
#include "src/mobskills/MobSkillKamikadze.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"

namespace mobskills {

void MobSkillKamikadze::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetTargetRPC", &MobSkillKamikadze::SetTargetRPC, engine::Sender::Owner());
  t.Rpc("ExplodeKamikadze", &MobSkillKamikadze::ExplodeKamikadze, engine::Sender::Owner());
}

void MobSkillKamikadze::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Clears whatever an earlier use left behind, so Update does nothing until SetTargetRPC arms the
  // mob again.
  isActive_ = false;
  target_ = nullptr;
}

void MobSkillKamikadze::SetTarget(std::int32_t targetViewID) { StartCoroutine(SendTargetNextFrame(targetViewID)); }

engine::Routine MobSkillKamikadze::SendTargetNextFrame(std::int32_t targetViewID) {
  // OnPhotonInstantiate wipes the target, so a target set before it ran would be lost; the call
  // waits a frame after creation.
  co_await engine::NextFrame{};
  // The whole id travels: a view above 32767 is still found.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobSkillKamikadze::SetTargetRPC>(realtime::RpcTarget::All, targetViewID);
}

void MobSkillKamikadze::SetTargetRPC(std::int32_t targetViewID) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(targetViewID);
  if (!view) {
    engine::Log::Warning("MobSkillKamikadze: no target view " + std::to_string(targetViewID) + "; it stays idle");
    return;
  }
  target_ = &view->gameObject();
  isActive_ = true;
  // Its tree chases what it holds as "target".
  if (auto* tree = GetComponent<engine::bt::BehaviourTree>()) tree->SetVariableValue("target", target_);
}

void MobSkillKamikadze::Update() {
  if (!isActive_ || !realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::GameObject* target = target_.get();
  // A target that no longer exists disarms the mob without a blast.
  if (!target) {
    isActive_ = false;
    return;
  }
  distance_ = glm::distance(transform().position(), target->transform().position());
  // Height counts too: a target 1.5 units away along the ground and 1.5 above is about 2.12 away,
  // so nothing happens yet.
  if (distance_ >= kBlastDistance) return;
  // Disarmed before sending, so the next Update cannot send a second explosion.
  isActive_ = false;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobSkillKamikadze::ExplodeKamikadze>(realtime::RpcTarget::All);
}

void MobSkillKamikadze::ExplodeKamikadze() {
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  if (engine::GameObject* target = target_.get()) {
    const auto* view = target->GetComponent<realtime::NetworkView>();
    // A bot is hurt by the master and a hero by the client that owns its view, so the damage is
    // not applied again on the other clients.
    const bool own = bots::BotsController::IsBot(target) ? master : view && view->isMine();
    auto* health = target->GetComponent<player::PlayerHealth>();
    if (own && health) health->Damage(damage_, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
  if (!explodeFx_.empty()) {
    engine::GameObject* fx =
        core::PoolsManager::Inst(explodeFx_, transform().position() + engine::Vector3(0, 0.2f, 0), engine::Quaternion(1, 0, 0, 0));
    if (fx) core::PoolsManager::Despawn(fx, kFxSeconds);
  }
  isActive_ = false;
  if (!master) return;
  if (auto* health = GetComponent<player::MobHealth>()) health->KillMob(engine::Vector3(0));
}

}  // namespace mobskills
