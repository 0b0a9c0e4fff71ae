#include "src/mobs/MobController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"

namespace mobs {

void MobController::BindMethods(engine::MethodTable& t) {
  t.Method("SetLevelNoMasterRPC", &MobController::SetLevelNoMasterRPC);
  t.Method("SetBossVisibilityRPC", &MobController::SetBossVisibilityRPC);
}

void MobController::UpdateLevel(std::int32_t level) {
  if (level > currlevel) currlevel = level;
}

void MobController::SetLevelNoMaster(std::int32_t level) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC("SetLevelNoMasterRPC", realtime::RpcTarget::Others, level);
}

void MobController::SetLevelNoMasterRPC(std::int32_t level) { UpdateLevel(level); }

void MobController::SetBossVisibility(bool visible) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC("SetBossVisibilityRPC", realtime::RpcTarget::All, visible);
}

void MobController::SetBossVisibilityRPC(bool visible) {
  isVisible_ = visible;
}

}  // namespace mobs
