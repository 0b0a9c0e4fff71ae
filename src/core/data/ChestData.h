#pragma once
#include <string>

namespace engine {
class DataReader;
}

namespace core {

// A level's chest template with its chance, a threshold between 0 and 1.
struct ChestData {
  std::string chest;
  float chance = 0;

  static ChestData FromData(const engine::DataReader& reader);
};

}  // namespace core
