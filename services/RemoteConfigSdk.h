#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace services {

// The remote configuration of the analytics SDK that also runs A/B groups, as a stand-in: a test
// (or the local run) delivers a configuration, and the SDK walks its listener through the
// notifications in the SDK's order. Every call is recorded.
class RemoteConfigSdk {
 public:
  enum class ReceiveResult { Failure, Success, Empty };
  struct Listener {
    std::function<void(ReceiveResult)> onReceived;
    std::function<void()> onPrepareToChange;
    std::function<void(const std::vector<std::string>&)> onChanged;
  };

  static RemoteConfigSdk& Get();
  static const char* ResultName(ReceiveResult result);

  void SetListener(Listener listener);
  // The received values become current only when the game applies them, as the SDK asks.
  void ApplyReceived();
  // The applied configuration (booleans and integers by key); none before the first apply.
  const std::optional<engine::Json>& config() const { return config_; }

  // Stand-in control: the SDK received values from its back end; notifies the listener in order
  // received, prepare-to-change, changed (an empty object gives only received with Empty).
  void Deliver(const engine::Json& values);

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  Listener listener_;
  engine::Json received_ = engine::Json::object();
  std::optional<engine::Json> config_;
  std::vector<std::string> calls_;
};

}  // namespace services
