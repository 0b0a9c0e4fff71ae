#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace hud {

// The account ids that may open the developer console in a run (data/hud/ConsoleUsers.json); a
// deployment's choice, empty as shipped, which keeps the console closed to everyone.
struct ConsoleUsers {
  std::vector<std::string> consoleUsers;

  static const ConsoleUsers& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("consoleUsers", &ConsoleUsers::consoleUsers),
    };
  }
};

}  // namespace hud
