#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/MessagingAccounts.h"

namespace server {

struct MessagingCore;

struct MessagingServerOptions {
  std::string host = "127.0.0.1";  // loopback unless told otherwise
  int port = 0;                    // 0: a free port, see MessagingServer::port()
  double connectSeconds = 10;      // from the upgrade to an accepted "connect"
  double messageSeconds = 10;      // from a message's first bytes to its end, continuation frames and all
  std::size_t maxOutboxBytes = 1u << 20;  // a reader this far behind is dropped
  std::size_t maxSocketsPerAccount = 4;   // one more "connect" drops the account's oldest socket
  // Steady seconds the deadlines are measured in; empty: the system's. Tests pass their own.
  std::function<double()> clock;
};

// The messaging channel: a publish-subscribe server over WebSocket on "/connection/websocket",
// served on a thread of its own. A connection authenticates with a messaging token ("connect"),
// may subscribe only its own channel "priv#" + its account, and publishes into any channel; each
// publication goes to every subscriber of the channel (the publisher too) with the publisher's
// account as "info"."user". A publication into the private channel of an account that no one
// hears is kept for it and pushed once it subscribes. Requests that can't be served get an error
// reply. An account whose tokens are revoked loses its sockets.
class MessagingServer {
 public:
  explicit MessagingServer(MessagingAccounts accounts, MessagingServerOptions options = {});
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
  // Test control: checks every deadline against the clock now and returns when that is done.
  void CheckDeadlines();

 private:
  // Runs work on the serving thread while it runs; from any thread.
  void Post(std::function<void(MessagingCore&)> work);

  MessagingServerOptions options_;
  MessagingAccounts accounts_;
  std::atomic<int> refusal_{0};
  std::mutex coreMutex_;  // core_ as other threads post to it
  std::unique_ptr<MessagingCore> core_;
  std::thread listener_;
  int port_ = 0;
};

}  // namespace server
