#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The current context's device-local key-value settings. Values are typed: reading a key that holds
// another type gives the default. Kept in <dataFolder>/settings.json, written atomically at the end
// of every frame that changed something, on Save() and when the context goes away.
class DeviceSettings {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string defaultValue = "");
  // None when the key is missing or holds another type, which GetString cannot tell from a default.
  static std::optional<std::string> FindString(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // The keys that begin with prefix, in key order: for families of keys numbered at run time.
  static std::vector<std::string> KeysStartingWith(std::string_view prefix);
  // Writes now if anything changed since the last good write; false when that write failed.
  static bool Save();
};

}  // namespace engine
