#pragma once
#include <memory>
#include <string>

#include "realtime/ClientTransport.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace realtime {

// A client link to a room server over ENet (UDP): reliable traffic on channel 0, unreliable on 1.
class EnetClientTransport final : public ClientTransport {
 public:
  // Nullptr (logged) for an address that is not "host:port" or a host that does not resolve.
  static std::unique_ptr<ClientTransport> Open(const std::string& address);
  ~EnetClientTransport() override;

  void Send(std::span<const std::uint8_t> bytes, bool reliable) override;
  void Flush() override;
  void Poll(std::vector<Incoming>& out) override;
  void Close() override;
  int resentCommands() const override;

 private:
  EnetClientTransport(ENetHost* host, ENetPeer* peer) : host_(host), peer_(peer) {}
  ENetHost* host_;
  ENetPeer* peer_;
  bool connected_ = false;
};

}  // namespace realtime
