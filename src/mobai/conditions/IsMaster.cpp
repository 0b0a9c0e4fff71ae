/*
 * Reads the client's state afresh on each update, so a change of master shows at the next
 * evaluation.
 */
#include "src/mobai/conditions/IsMaster.h"

#include "realtime/RealtimeClient.h"

namespace mobai {

using engine::bt::TaskStatus;

TaskStatus IsMaster::OnUpdate() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  return client.connected() && client.inRoom() && client.isMasterClient() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
