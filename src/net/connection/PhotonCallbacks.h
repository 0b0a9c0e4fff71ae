#pragma once
#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"

namespace net {

// Base of the game components that take the realtime service's callbacks.
class PhotonCallbacks : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void OnConnectedToPhoton() override;
};

}  // namespace net
