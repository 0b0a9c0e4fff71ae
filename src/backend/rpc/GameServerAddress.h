#pragma once
#include <string>

namespace backend {

// The current client's game-server address, set by the composition root. The host is the
// setting; the default address is https on port 5443 with the path "/v1", and the test address is
// plain http on the default port without a path.
class GameServerAddress {
 public:
  void SetHost(std::string host);
  const std::string& host() const { return host_; }
  // A whole address that replaces the default one (an in-process server on a free port).
  void SetUrl(std::string url);

  std::string url() const;
  std::string urlTest() const;
  // The developer console's two addresses on the same host: the development server (port 5501) and
  // one that fails every call (port 550), both with the path "/v1".
  std::string developmentUrl() const;
  std::string wrongUrl() const;
  // False until a host or an address was given: the game then starts its in-process server.
  bool isSet() const { return set_; }

 private:
  std::string host_ = "localhost";
  std::string url_;
  bool set_ = false;
};

}  // namespace backend
