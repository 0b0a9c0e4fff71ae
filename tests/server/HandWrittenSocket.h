#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace server_tests {

// A WebSocket client written by hand over a plain TCP socket, so a test sends frames exactly as
// it means them (empty continuations, lone pings) and can leave what arrives unread.
class HandWrittenSocket {
 public:
  struct Frame {
    int opcode;
    std::string payload;
  };

  // Connects and upgrades; receiveBuffer > 0 sets the socket's receive buffer first.
  explicit HandWrittenSocket(int port, int receiveBuffer = 0);
  ~HandWrittenSocket();
  HandWrittenSocket(const HandWrittenSocket&) = delete;
  HandWrittenSocket& operator=(const HandWrittenSocket&) = delete;

  bool upgraded() const { return upgraded_; }
  // A masked client frame.
  static std::string Encode(int opcode, bool fin, std::string_view payload);
  // False once the server takes no more.
  bool Send(std::string_view bytes);
  bool SendText(std::string_view text) { return Send(Encode(1, true, text)); }
  // The next whole frame from the server, or none when it closed or waitMs passed without one.
  std::optional<Frame> Next(int waitMs = 5000);
  // The next text message, control frames passed over.
  std::optional<std::string> NextText(int waitMs = 5000);
  // Sends a JSON request and gives the next text that arrives.
  std::optional<std::string> Ask(const std::string& request);
  // True when the server closes the connection within waitMs; what arrives before is dropped.
  bool ClosedWithin(int waitMs);

 private:
  // Reads what is there within waitMs into in_; false on close or time-out.
  bool Fill(int waitMs);

  int fd_ = -1;
  bool upgraded_ = false;
  std::string in_;
};

}  // namespace server_tests
