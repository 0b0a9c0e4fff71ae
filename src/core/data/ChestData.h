#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// A level's chest template with its chance, a threshold between 0 and 1.
struct ChestData {
  std::string chest;
  float chance = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("chest", &ChestData::chest),
        engine::Req("chance", &ChestData::chance),
    };
  }
};

}  // namespace core
