/*
 * Reads device ids from a data file and keeps those of the right form, so one bad entry costs that
 * entry and not the whole list.
 */
#include "services/DebugConsoleDevices.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace services {

namespace {
constexpr const char* kDevicesFile = "devtools/DebugConsoleDevices.json";
constexpr std::size_t kIdLength = 32;
}  // namespace

std::vector<std::string> DebugConsoleDevices::Allowed() {
  try {
    // A DataError becomes an empty list below; other exceptions pass through to the caller.
    return WellFormed(engine::DataAssets::Load<DebugConsoleDevices>(kDevicesFile).deviceIds);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("DebugConsoleDevices: no device may open the debug console: ") + error.what());
    return {};
  }
}

bool DebugConsoleDevices::IsDeviceId(std::string_view text) {
  // Upper-case digits fail: "ab" followed by 30 zeros is accepted, "AB" followed by 30 zeros is
  // not.
  return text.size() == kIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string> DebugConsoleDevices::WellFormed(const std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (const std::string& id : ids) {
    if (IsDeviceId(id)) {
      kept.push_back(id);
    } else {
      engine::Log::Error("DebugConsoleDevices: \"" + id + "\" is no device id (32 lower-case hex characters); ignored");
    }
  }
  return kept;
}

}  // namespace services
