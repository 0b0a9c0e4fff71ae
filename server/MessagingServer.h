#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace server {

struct MessagingCore;

struct MessagingServerOptions {
  std::string host = "127.0.0.1";  // loopback unless told otherwise
  int port = 0;                    // 0: a free port, see MessagingServer::port()
};

// The messaging channel: a publish-subscribe server over WebSocket on "/connection/websocket",
// served on a thread of its own. A connection authenticates with a messaging token ("connect"),
// may subscribe only its own channel "priv#" + its account, and publishes into any channel; each
// publication goes to every subscriber of the channel (the publisher too) with the publisher's
// account as "info"."user". Requests that can't be served get an error reply.
class MessagingServer {
 public:
  // The account a token was given to, or none; called on the server's thread.
  using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;

  explicit MessagingServer(TokenCheck tokenCheck, MessagingServerOptions options = {});
  ~MessagingServer();
  MessagingServer(const MessagingServer&) = delete;
  MessagingServer& operator=(const MessagingServer&) = delete;

  // Throws std::runtime_error when it cannot listen. After Stop it listens again on the same port.
  void Start();
  // Drops every connection at once, as a server that goes down would.
  void Stop();
  bool running() const { return listener_.joinable(); }

  int port() const { return port_; }
  // "ws://host:port/connection/websocket".
  std::string url() const;

  // Test control: handshakes are answered with this HTTP status instead of being accepted; 0 accepts.
  void RefuseHandshakes(int status) { refusal_.store(status); }

 private:
  MessagingServerOptions options_;
  TokenCheck tokenCheck_;
  std::atomic<int> refusal_{0};
  std::unique_ptr<MessagingCore> core_;
  std::thread listener_;
  int port_ = 0;
};

}  // namespace server
