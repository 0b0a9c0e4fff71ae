/*
 * Builds the main and test socket addresses from host names, unless a whole address is set, which
 * then serves for both.
 */
#include "src/social/messaging/MessagingServerAddress.h"

#include <utility>

namespace social {

namespace {
std::string SocketUrl(const std::string& host) { return "ws://" + host + ":5501/connection/websocket"; }
}  // namespace

void MessagingServerAddress::SetHosts(std::string host, std::string testHost) {
  host_ = std::move(host);
  testHost_ = std::move(testHost);
  // A whole address set earlier would otherwise keep hiding the new hosts; of the two setters, the
  // later call wins.
  url_.clear();
}

void MessagingServerAddress::SetUrl(std::string url) { url_ = std::move(url); }

std::string MessagingServerAddress::url() const { return url_.empty() ? SocketUrl(host_) : url_; }

std::string MessagingServerAddress::urlTest() const {
  if (!url_.empty()) return url_;
  return SocketUrl(testHost_.empty() ? host_ : testHost_);
}

}  // namespace social
