#pragma once
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefsState.h"

namespace testing_support {

// The keys written through the current client's store and not yet confirmed by a server.
inline std::vector<std::string> WrittenKeys() {
  std::vector<std::string> keys;
  const auto& queue = engine::ClientStatic<backend::NetworkPrefsState>().networkPrefsQueue;
  if (!queue) return keys;
  for (const auto& [key, value] : queue->modifiedData().items()) keys.push_back(key);
  return keys;
}

}  // namespace testing_support
