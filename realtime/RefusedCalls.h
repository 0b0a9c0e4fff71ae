#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "engine/MethodTable.h"
#include "engine/Value.h"

namespace realtime {

// Whether sender may make a call declared `from`. controller is the actor that controls the object
// (its owner, or the master for a room object; 0 where the call has no object).
bool SenderAllowed(const engine::Sender& from, std::int32_t sender, std::int32_t controller, std::int32_t master,
                   std::span<const engine::Value> args);

// Calls and events the room delivered from a sender that may not make them: counted by sender, and
// logged once per sender and name a minute so that a flood costs no log per call.
class RefusedCalls {
 public:
  static constexpr double kLogPeriod = 60;  // s

  // Counts one; true when it should be logged now.
  bool Count(std::int32_t sender, const std::string& name, double now);
  std::int64_t from(std::int32_t sender) const;
  std::int64_t total() const { return total_; }
  void Clear();

 private:
  std::map<std::int32_t, std::int64_t> bySender_;
  std::map<std::pair<std::int32_t, std::string>, double> lastLogged_;
  std::int64_t total_ = 0;
};

}  // namespace realtime
