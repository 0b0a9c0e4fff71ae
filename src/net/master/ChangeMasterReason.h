/*
 * Names the ranking that picked a master candidate, for the log.
 */
#pragma once

namespace net {

enum class ChangeMasterReason { packetsLost = 0, ping = 1 };

inline const char* ChangeMasterReasonName(ChangeMasterReason reason) {
  return reason == ChangeMasterReason::ping ? "ping" : "packetsLost";
}

}  // namespace net
