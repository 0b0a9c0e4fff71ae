#pragma once
#include <string>

namespace engine {
class DataReader;
}

namespace core {

// A room kind (by its definition's name) with its weight.
struct RoomChance {
  std::string definition;
  float weight = 0;

  static RoomChance FromData(const engine::DataReader& reader);
};

}  // namespace core
