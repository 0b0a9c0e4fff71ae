#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace services {
class WebSocket;
}

namespace social {

// The messaging server's client: one socket at a time, numbered requests with their replies, and
// pushes on the own private channel "priv#" + the account id turned into OnPrivateMessage. Request
// ids count on across reconnections. Main thread only.
class CentrifugeChatClient {
 public:
  struct Callbacks {
    // The server accepted the connect request.
    std::function<void()> onConnect;
    // The socket closed or failed, the handshake was refused, or the connect request was.
    std::function<void()> onDisconnect;
    std::function<void(const std::string& sender, const std::string& text)> onPrivateMessage;
  };
  using ReplyCallback = std::function<void(const std::string& reply)>;

  CentrifugeChatClient();
  ~CentrifugeChatClient();
  CentrifugeChatClient(const CentrifugeChatClient&) = delete;
  CentrifugeChatClient& operator=(const CentrifugeChatClient&) = delete;

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void ClearCallbacks() { callbacks_ = {}; }

  // Drops the previous socket, if any, and opens a new one to address.
  void Connect(const std::string& address, const std::string& token);
  void Subscribe(const std::string& channel, ReplyCallback reply = {});
  void Unsubscribe(const std::string& channel);
  // Publishes text into the private channel of the account receiver.
  void SendPrivateMesage(const std::string& receiver, const std::string& text);

  std::int32_t messageNum() const { return messageNum_; }
  int pendingCount() const { return static_cast<int>(messages_.size()); }

 private:
  // frame holds "##MSGNUM##" where the id goes. A frame the socket can't take now is lost; its id
  // is used up all the same.
  void Send(std::string frame, ReplyCallback reply);
  void OnOpen();
  void OnConnected(const std::string& reply);
  void OnMessageReceived(const std::string& text);
  void OnBinary(const std::string& bytes);
  void OnClosed(std::uint16_t code, const std::string& reason);
  void OnError(const std::string& reason, int status);
  // The socket is gone: its unanswered requests will get no reply.
  void Disconnected();
  std::string OwnChannel() const;

  Callbacks callbacks_;
  std::string token_;
  std::unique_ptr<services::WebSocket> webSocket_;
  std::int32_t messageNum_ = 1;
  std::map<std::int32_t, ReplyCallback> messages_;
};

}  // namespace social
