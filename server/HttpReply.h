#pragma once
#include <string>

namespace server {

// An HTTP status and its body.
struct HttpReply {
  int status;
  std::string body;
};

}  // namespace server
