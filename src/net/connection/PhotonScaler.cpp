#include "src/net/connection/PhotonScaler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"

namespace net {

void PhotonScaler::OnPhotonInstantiate(const realtime::MessageInfo& /*info*/) {
  const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  const engine::ValueArray* data = view ? &view->instantiationData() : nullptr;
  // the creation data comes from another player: a missing or mistyped scale keeps the authored one
  const engine::Vector3* scale = data && !data->empty() ? data->front().as<engine::Vector3>() : nullptr;
  if (!scale) {
    engine::Log::Error("PhotonScaler on " + gameObject().name() + ": creation data holds no scale");
    return;
  }
  transform().set_localScale(*scale);
}

}  // namespace net
