#include "src/dungeon/Room.h"

#include "realtime/RealtimeClient.h"

namespace dungeon {

void Room::Start() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient() && !client.offlineMode()) client.SetRoomOpen(true);
}

}  // namespace dungeon
