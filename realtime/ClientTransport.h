#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace realtime {

// A client's link to a room server. Polled on the client's main thread; nothing runs elsewhere.
class ClientTransport {
 public:
  struct Incoming {
    enum class Kind { Connected, Message, Disconnected } kind;
    std::vector<std::uint8_t> bytes;
    std::string cause;  // why it disconnected
  };
  virtual ~ClientTransport() = default;
  virtual void Send(std::span<const std::uint8_t> bytes, bool reliable) = 0;
  // Hands what was sent to the network now.
  virtual void Flush() {}
  // Appends, in arrival order, what has arrived since the last poll.
  virtual void Poll(std::vector<Incoming>& out) = 0;
  virtual void Close() = 0;
  // Reliable commands sent again so far.
  virtual int resentCommands() const { return 0; }
};

}  // namespace realtime
