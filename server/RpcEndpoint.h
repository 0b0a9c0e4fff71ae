#pragma once
#include <optional>
#include <string>

#include "server/HttpReply.h"

namespace server {

class GameServerMethods;
class ServerTestControls;

// The JSON-RPC 2.0 request path: one body in, the HTTP reply out, with the test controls' faults.
// Failed calls are logged with their method, error and duration, never their parameters.
class RpcEndpoint {
 public:
  RpcEndpoint(GameServerMethods& methods, ServerTestControls& testControls)
      : methods_(methods), testControls_(testControls) {}

  HttpReply Handle(const std::string& body);

  static constexpr std::size_t kMaxBodyBytes = 1u << 20;

 private:
  struct Failure {
    int code;
    std::string message;
  };
  HttpReply Dispatch(const std::string& body, std::string& method, std::optional<Failure>& failure);

  GameServerMethods& methods_;
  ServerTestControls& testControls_;
};

}  // namespace server
