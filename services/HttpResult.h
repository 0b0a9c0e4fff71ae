#pragma once
#include <string>

namespace services {

// How one HTTP request ended: either with a response of any status, or with none at all
// (connection refused, time-out, TLS failure, abort), in which case error says why.
struct HttpResult {
  bool hasResponse = false;
  long status = 0;
  std::string body;
  std::string error;
};

}  // namespace services
