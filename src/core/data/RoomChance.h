#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// A room kind (by its definition's name) with its weight.
struct RoomChance {
  std::string definition;
  float weight = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("definition", &RoomChance::definition),
        engine::Req("weight", &RoomChance::weight),
    };
  }
};

}  // namespace core
