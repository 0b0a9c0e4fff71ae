#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

namespace services {

// The four analytics SDKs the game reports to, as stand-ins that record every call; nothing leaves
// the machine.
enum class AnalyticsSdkId { DevToDev, Firebase, ByteBrew, GameAnalytics };

class AnalyticsSdk {
 public:
  struct Call {
    std::string kind;    // "init", "event", "progression_start", "tutorial", "ad", ...
    std::string name;    // the event's name, empty where the call has none
    engine::Json params; // the call's parameters with their JSON types
  };

  // The current client's SDK of that id.
  static AnalyticsSdk& Get(AnalyticsSdkId id);

  void Record(std::string kind, std::string name = {}, engine::Json params = engine::Json::object());
  bool initialized() const { return initialized_; }

  const std::vector<Call>& calls() const { return calls_; }
  // The recorded calls of one kind and name, in order.
  std::vector<Call> Find(const std::string& kind, const std::string& name) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  bool initialized_ = false;
};

}  // namespace services
