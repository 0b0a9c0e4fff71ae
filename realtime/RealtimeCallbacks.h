#pragma once
#include <cstdint>
#include <string>

#include "engine/Value.h"

namespace realtime {

struct RoomPlayer;
struct MessageInfo;
class NetworkView;

// The realtime service's callbacks. A component that also derives from this receives them while its
// object is active and it is enabled; each has an empty default body.
class RealtimeCallbacks {
 public:
  virtual ~RealtimeCallbacks() = default;
  virtual void OnConnectedToPhoton() {}
  virtual void OnLeftRoom() {}
  virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
  virtual void OnPhotonCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnPhotonJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnFailedToConnectToPhoton(const std::string& /*cause*/) {}
  virtual void OnConnectionFail(const std::string& /*cause*/) {}
  virtual void OnDisconnectedFromPhoton() {}
  // Called on the components of the created object only.
  virtual void OnPhotonInstantiate(const MessageInfo& /*info*/) {}
  virtual void OnReceivedRoomListUpdate() {}
  virtual void OnJoinedRoom() {}
  virtual void OnPhotonPlayerConnected(const RoomPlayer& /*player*/) {}
  virtual void OnPhotonPlayerDisconnected(const RoomPlayer& /*player*/) {}
  virtual void OnPhotonRandomJoinFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnConnectedToMaster() {}
  virtual void OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict& /*changed*/) {}
  virtual void OnPhotonPlayerPropertiesChanged(const RoomPlayer& /*player*/, const engine::ValueDict& /*changed*/) {}
  virtual void OnPhotonPlayerActivityChanged(const RoomPlayer& /*player*/) {}
  // A raised event; the sender is as the server saw it.
  virtual void OnEvent(std::uint8_t /*code*/, const engine::Value& /*content*/, std::int32_t /*senderActor*/) {}
};

}  // namespace realtime
