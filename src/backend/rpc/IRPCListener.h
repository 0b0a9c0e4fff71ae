#pragma once
#include <string>

#include "src/backend/rpc/RPCActions.h"

namespace backend {

// Registration of listeners by method name or request id; a new entry replaces an old one.
class IRPCListener {
 public:
  virtual ~IRPCListener() = default;
  virtual void addNotificationListener(const std::string& method, NotificationAction onNotification) = 0;
  virtual void addRequestListener(const std::string& method, RequestAction onRequest) = 0;
  virtual void addResponseListener(const std::string& idAction, ResponseAction onResponse, ErrorAction onError) = 0;
};

}  // namespace backend
