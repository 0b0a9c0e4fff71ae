#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Context;
}

namespace services {

// One WebSocket connection ("ws://host:port/path") of the current client, driven from the frame
// loop: every callback runs on the client's main thread at the start of a frame. A socket that is
// destroyed calls nothing more, also not from inside one of its own callbacks.
class WebSocket {
 public:
  struct Callbacks {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onText;
    std::function<void(const std::string& bytes)> onBinary;
    // The server closed the connection with a close frame.
    std::function<void(std::uint16_t code, const std::string& reason)> onClosed;
    // Any other end. status is the HTTP status of the handshake's response: 0 when none came
    // (no connection), 101 when the handshake had succeeded, else the refusal's status.
    std::function<void(const std::string& reason, int status)> onError;
  };

  WebSocket(std::string url, Callbacks callbacks);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  void Open();
  // Sends bytes as one binary message; false (nothing sent) unless the socket is open.
  bool Send(std::string bytes);
  // Closes an open socket with a close frame; a socket still opening is abandoned silently.
  void Close();
  bool isOpen() const;
  const std::string& url() const { return url_; }

 private:
  struct Impl;

  engine::Context& context_;
  std::string url_;
  std::shared_ptr<Impl> impl_;
  std::uint64_t hookId_;
};

}  // namespace services
