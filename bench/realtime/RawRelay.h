#pragma once
#include <cstdint>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace bench {

// The yardstick for the room server: a relay on libenet alone. A peer's first packet names its room
// (four bytes); every later one goes unchanged to the room's other peers, as one shared packet.
class RawRelay {
 public:
  explicit RawRelay(std::size_t peers);
  ~RawRelay();
  std::uint16_t port() const;
  void Poll(std::uint32_t waitMs);

 private:
  ENetHost* host_;
  std::vector<std::vector<ENetPeer*>> rooms_;
};

}  // namespace bench
