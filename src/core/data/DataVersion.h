#pragma once
#include <string>
#include <string_view>

namespace engine {
class DataReader;
}

namespace core {

// The version text of the game's data (data/core/DataVersion.json).
struct DataVersion {
  std::string dataVersion;

  static const DataVersion& Get();
  static DataVersion FromData(const engine::DataReader& reader);
};

}  // namespace core
