#pragma once
#include "src/net/connection/PhotonCallbacks.h"

namespace net {

// On a networked object: takes its local scale from the first element of the creation data.
class PhotonScaler : public PhotonCallbacks {
 public:
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
};

}  // namespace net
