#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Value.h"
#include "realtime/RealtimeCallbacks.h"

namespace net {

// Base of the game components that take the realtime service's callbacks.
class PhotonCallbacks : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void OnConnectedToPhoton() override;

  // Callbacks of service features the game does not use (concurrent-user limits, friend lists,
  // custom authentication, web calls, object ownership, lobby statistics): the room service here
  // never raises them, so no component has reason to override them yet.
  virtual void OnPhotonMaxCccuReached() {}
  virtual void OnUpdatedFriendList() {}
  virtual void OnCustomAuthenticationFailed(const std::string& /*message*/) {}
  virtual void OnCustomAuthenticationResponse(const engine::ValueDict& /*data*/) {}
  virtual void OnWebRpcResponse(const engine::ValueDict& /*response*/) {}
  virtual void OnOwnershipRequest(const realtime::NetworkView& /*view*/, const realtime::RoomPlayer& /*requester*/) {}
  virtual void OnLobbyStatisticsUpdate() {}
  virtual void OnOwnershipTransfered(const realtime::NetworkView& /*view*/, const realtime::RoomPlayer& /*oldOwner*/,
                                     const realtime::RoomPlayer& /*newOwner*/) {}
};

}  // namespace net
