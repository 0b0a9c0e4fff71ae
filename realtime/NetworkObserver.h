#pragma once

namespace realtime {

class NetworkStream;
struct MessageInfo;

// A component whose state its networked object sends at the serialization rate.
class NetworkObserver {
 public:
  virtual ~NetworkObserver() = default;
  virtual void OnPhotonSerializeView(NetworkStream& stream, const MessageInfo& info) = 0;
};

}  // namespace realtime
