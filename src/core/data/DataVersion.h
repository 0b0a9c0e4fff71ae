#pragma once
#include <string>
#include <string_view>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The version text of the game's data (data/core/DataVersion.json).
struct DataVersion {
  std::string dataVersion;

  static const DataVersion& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("dataVersion", &DataVersion::dataVersion),
    };
  }
};

}  // namespace core
