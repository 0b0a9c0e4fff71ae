#pragma once

namespace net {

// What the realtime layer asks of higher subsystems, which install their answers
// (engine::Installed). Uninstalled, the answers are the quiet ones: no advertisement, no purchase,
// tutorial passed, no packet loss.
class NetworkNeighbours {
 public:
  virtual ~NetworkNeighbours() = default;
  virtual bool IsAdsRun() const { return false; }  // an advertisement is showing
  virtual bool IsBuying() const { return false; }  // a purchase is in progress
  virtual bool IsTutorialPassed() const { return true; }
  virtual bool IsPacketsLosting() const { return false; }  // resent commands grew during the last half second
};

}  // namespace net
