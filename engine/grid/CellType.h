#pragma once
#include <cstdint>

namespace engine::grid {

enum class CellType : std::int32_t {
  Room = 0,
  Corridor = 1,         // an untyped cell a corridor runs through
  CorridorPadding = 2,  // a cell the kit made to fill a corridor's free stretch
  Unknown = 3,          // untyped and unused: no geometry
};

}  // namespace engine::grid
