#include "src/player/hero/NetworkPlayer.h"

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"

namespace player {

void NetworkPlayer::BindMethods(engine::MethodTable& t) {
  t.Method("SetActiveStateRPC", &NetworkPlayer::SetActiveStateRPC);
}

void NetworkPlayer::SetActiveState(bool active) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) {
    engine::Log::Error("NetworkPlayer: the hero has no networked view; its active state is not sent");
    return;
  }
  view->RPC<&NetworkPlayer::SetActiveStateRPC>(realtime::RpcTarget::All, active);
}

void NetworkPlayer::SetActiveStateRPC(bool active) {
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(active);
}

}  // namespace player
