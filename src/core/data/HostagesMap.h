#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The hostages the hostage registry knows (data/extras/HostagesMap.json).
struct HostagesMap {
  std::vector<std::string> hostages;  // hostage template names

  static const HostagesMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("hostages", &HostagesMap::hostages),
    };
  }
};

}  // namespace core
