/*
 * Reveals a building's parts by index. Spawning hides them all and puts the index back to -1; from
 * then on the master's AddTurretPart moves it up and sends an RPC, which switches on that one part
 * on every client.
 */
#include "src/mobskills/TurretBuildController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"

namespace mobskills {

void TurretBuildController::BindMethods(engine::MethodTable& t) {
  t.Rpc("AddTurretPartRPC", &TurretBuildController::AddTurretPartRPC, engine::Sender::Master());
}

void TurretBuildController::SetTurretParts(std::vector<engine::GameObject*> parts) {
  turretParts_.clear();
  for (engine::GameObject* part : parts) turretParts_.emplace_back(part);
}

void TurretBuildController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  curPart_ = -1;
  for (const engine::Ref<engine::GameObject>& part : turretParts_) {
    if (part) part->SetActive(false);
  }
}

void TurretBuildController::AddTurretPart(int partIndex) {
  // With curPart_ at -1 and three parts, 0 passes, a second 0 stops here, and so does 3. A
  // negative index stops too, as curPart_ is never below -1.
  if (partIndex >= partsCount() || curPart_ >= partIndex) return;
  curPart_ = partIndex;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&TurretBuildController::AddTurretPartRPC>(realtime::RpcTarget::All, std::int32_t{partIndex});
  }
}

void TurretBuildController::AddTurretPartRPC(std::int32_t partIndex) {
  // The index arrives over the network, so its range is tested again before it reaches the vector.
  if (partIndex < 0 || partIndex >= partsCount()) {
    engine::Log::Error("AddTurretPartRPC: no part " + std::to_string(partIndex) + "; ignored");
    return;
  }
  if (engine::GameObject* part = turretParts_[static_cast<std::size_t>(partIndex)].get()) part->SetActive(true);
}

}  // namespace mobskills
