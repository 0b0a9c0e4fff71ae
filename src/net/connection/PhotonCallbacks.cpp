#include "src/net/connection/PhotonCallbacks.h"

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"

namespace net {

// Logs the region on connecting; PhotonNetworkManager overrides this without calling the base.
void PhotonCallbacks::OnConnectedToPhoton() {
  engine::Log::Info("Connected to region: " + realtime::RealtimeClient::Get().region());
}

}  // namespace net
