#pragma once
#include <string>

namespace social {

// The current client's messaging server addresses, set by the composition root: by default
// "ws://" + host + ":5501/connection/websocket" for the main and the test host.
class MessagingServerAddress {
 public:
  // An empty test host is the main host.
  void SetHosts(std::string host, std::string testHost);
  // A whole address for both (an in-process server on a free port).
  void SetUrl(std::string url);

  std::string url() const;
  std::string urlTest() const;

 private:
  std::string host_ = "localhost";
  std::string testHost_;
  std::string url_;
};

}  // namespace social
