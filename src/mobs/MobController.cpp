#include "src/mobs/MobController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobs {

void MobController::BindMethods(engine::MethodTable& t) {
  t.Method("SetLevelNoMasterRPC", &MobController::SetLevelNoMasterRPC);
  t.Method("ApplyRatesRPC", &MobController::ApplyRatesRPC);
  t.Method("SetBossVisibilityRPC", &MobController::SetBossVisibilityRPC);
  t.Method("OnDespawned", &MobController::OnDespawned);
}

engine::Routine MobController::WakeAfterSpawn(engine::Ref<engine::GameObject> mob) {
  if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
    tree->SetVariableValue("haveMainTarget", false);
  }
  co_await engine::WaitForSeconds{0.85f};
  if (auto* tree = mob ? mob->GetComponent<engine::bt::BehaviourTree>() : nullptr) {
    tree->EnableTree();
    tree->SendEvent("Agro");
  }
}

void MobController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (auto* health = GetComponent<player::MobHealth>()) RoomMobsManager::Get().AddMob(*health, type_ == MobType::elite);
}

void MobController::OnDespawned() {
  if (auto* health = GetComponent<player::MobHealth>()) RoomMobsManager::Get().RemoveMob(*health);
}

bool MobController::IsBoss() const {
  const auto* health = GetComponent<player::MobHealth>();
  return isBoss_ || (health && health->isBoss());
}

int MobController::GetBossNumber() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().size() < 3) return 0;
  const std::int32_t* number = view->instantiationData()[2].as<std::int32_t>();
  return number ? *number : 0;
}

void MobController::UpdateLevel(std::int32_t level) {
  if (level > currlevel_) currlevel_ = level;
}

void MobController::SetLevelNoMaster(std::int32_t level) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetLevelNoMasterRPC>(realtime::RpcTarget::Others, level);
}

void MobController::SetLevelNoMasterRPC(std::int32_t level) { UpdateLevel(level); }

void MobController::ApplyRates() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::ApplyRatesRPC>(realtime::RpcTarget::All);
}

void MobController::ApplyRatesRPC() {
  auto* params = GetComponent<player::PlayerParams>();
  if (!params) return;
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  const float rate = !difficult ? 1.0f : IsBoss() ? difficult->GetBossHpRate() : difficult->GetMobHpRate();
  const float max = params->maxHp.GetValue();
  params->maxHp.AddAdditiveValue(rate * max - max);
  if (auto* health = GetComponent<player::MobHealth>()) health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
}

void MobController::SetBossVisibility(bool visible) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetBossVisibilityRPC>(realtime::RpcTarget::All, visible);
}

void MobController::SetBossVisibilityRPC(bool visible) {
  isVisible_ = visible;
}

}  // namespace mobs
