#pragma once
#include <optional>
#include <string>

#include "engine/Json.h"

namespace backend {

// Reads a test's entry of the A/B document and the remote configuration; a missing or wrongly
// typed value is logged and gives the caller's fallback.
class ABTestEntry {
 public:
  static int Int(const engine::Json& entry, const char* key, int fallback);
  static bool IsOn(const engine::Json& entry, const char* key);
  // A decimal text; "," counts as the point.
  static std::optional<float> ParseChance(std::string text);
  static std::string ChanceText(float chance);
  // The key of the applied remote configuration; none without a configuration or the key.
  static std::optional<bool> RemoteBool(const char* key);
  static std::optional<int> RemoteInt(const char* key);
  static const char* BoolText(bool value);
};

}  // namespace backend
