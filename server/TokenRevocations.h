#pragma once
#include <mutex>
#include <string>
#include <utility>

#include "server/MessagingAccounts.h"

namespace server {

// Tells the messaging server that an account's tokens were revoked. Thread-safe: a listener
// replaced or cleared is not called any more when Listen returns.
class TokenRevocations {
 public:
  void Listen(MessagingAccounts::RevokedListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
  }
  void Revoked(const std::string& account) {
    std::lock_guard lock(mutex_);
    if (listener_) listener_(account);
  }

 private:
  std::mutex mutex_;
  MessagingAccounts::RevokedListener listener_;
};

}  // namespace server
