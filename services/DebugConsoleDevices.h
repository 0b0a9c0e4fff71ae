#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"

namespace services {

// The devices on which the four-finger gesture opens the debug console
// (data/devtools/DebugConsoleDevices.json): unique device ids, 32 lower-case hex characters each.
struct DebugConsoleDevices {
  std::vector<std::string> deviceIds;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("deviceIds", &DebugConsoleDevices::deviceIds),
    };
  }

  // The file's well-formed ids; a malformed id is logged and left out, an unreadable file is
  // logged and allows no device.
  static std::vector<std::string> Allowed();
  static bool IsDeviceId(std::string_view text);
  // The well-formed ones of ids, in order; each other one is logged.
  static std::vector<std::string> WellFormed(const std::vector<std::string>& ids);
};

}  // namespace services
