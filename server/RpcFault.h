#pragma once
#include <stdexcept>
#include <string>

namespace server {

// A request the server refuses with a JSON-RPC error reply.
class RpcFault : public std::runtime_error {
 public:
  static constexpr int kInvalidRequest = -32600;
  static constexpr int kMethodNotFound = -32601;
  static constexpr int kInvalidParams = -32602;
  static constexpr int kParseError = -32700;
  // Server-defined: the session may not change what it names.
  static constexpr int kForbidden = -32001;
  // Server-defined: the account's store would pass its cap.
  static constexpr int kStoreFull = -32002;

  RpcFault(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace server
