#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// The hostages the hostage registry knows (data/extras/HostagesMap.json).
struct HostagesMap {
  std::vector<std::string> hostages;  // hostage template names

  static const HostagesMap& Get();
  static HostagesMap FromData(const engine::DataReader& reader);
};

}  // namespace core
