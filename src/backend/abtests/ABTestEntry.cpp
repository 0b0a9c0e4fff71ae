/*
 * Turns loosely typed JSON values into plain ones for the A/B tests. The entry readers take a
 * fallback, while the remote readers return none, so a caller can tell "no answer yet" from false
 * or 0.
 */
#include "src/backend/abtests/ABTestEntry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "src/backend/services/DevToDevManager.h"

namespace backend {

int ABTestEntry::Int(const engine::Json& entry, const char* key, int fallback) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) {
    engine::Log::Error(std::string("[AB-TEST MANAGER] ") + key + " is missing or not an integer");
    return fallback;
  }
  return static_cast<int>(it->get<std::int64_t>());
}

// Only the integer 1 is on: 0 and 2 are off, and so is the boolean true, which is logged as not an
// integer.
bool ABTestEntry::IsOn(const engine::Json& entry, const char* key) { return Int(entry, key, 0) == 1; }

std::optional<float> ABTestEntry::ParseChance(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be a number: "0,05" gives 0.05, while "5%" and " 0.1" give none, since
  // from_chars stops at the percent sign and skips no leading space.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return parsed;
}

std::string ABTestEntry::ChanceText(float chance) {
  std::array<char, 32> buffer{};
  // to_chars writes the shortest text that reads back as the same float, with a point in any
  // locale.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), chance);
  return std::string(buffer.data(), result.ptr);
}

std::optional<bool> ABTestEntry::RemoteBool(const char* key) {
  const std::optional<engine::Json> config = DevToDevManager::GetConfig();
  if (!config || !config->is_object()) return std::nullopt;
  const auto it = config->find(key);
  // A missing key is normal and not logged; a wrong type is.
  if (it == config->end()) return std::nullopt;
  if (!it->is_boolean()) {
    engine::Log::Error(std::string("[AB-TEST MANAGER] remote ") + key + " is not a boolean");
    return std::nullopt;
  }
  return it->get<bool>();
}

std::optional<int> ABTestEntry::RemoteInt(const char* key) {
  const std::optional<engine::Json> config = DevToDevManager::GetConfig();
  if (!config || !config->is_object()) return std::nullopt;
  const auto it = config->find(key);
  if (it == config->end()) return std::nullopt;
  if (!it->is_number_integer()) {
    engine::Log::Error(std::string("[AB-TEST MANAGER] remote ") + key + " is not an integer");
    return std::nullopt;
  }
  return static_cast<int>(it->get<std::int64_t>());
}

const char* ABTestEntry::BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace backend
