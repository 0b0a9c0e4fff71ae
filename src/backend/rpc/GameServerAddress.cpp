/*
 * Builds the address texts from the host on each call, so a later SetHost shows in the next read.
 * An address given through SetUrl replaces the result of url() only; the other three keep using
 * the host.
 */
#include "src/backend/rpc/GameServerAddress.h"

#include <utility>

namespace backend {

void GameServerAddress::SetHost(std::string host) {
  host_ = std::move(host);
  set_ = true;
}

void GameServerAddress::SetUrl(std::string url) {
  url_ = std::move(url);
  set_ = true;
}

std::string GameServerAddress::url() const { return url_.empty() ? "https://" + host_ + ":5443/v1" : url_; }

std::string GameServerAddress::urlTest() const { return "http://" + host_; }

std::string GameServerAddress::developmentUrl() const { return "https://" + host_ + ":5501/v1"; }

std::string GameServerAddress::wrongUrl() const { return "https://" + host_ + ":550/v1"; }

}  // namespace backend
