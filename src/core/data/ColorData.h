#pragma once
#include "engine/Color.h"

namespace engine {
class DataReader;
}

namespace core {

// One authored colour (data/core/ShieldColorData.json: the health bars' shield).
struct ColorData {
  engine::Color color;

  static const ColorData& Load(const char* relativePath);
  static ColorData FromData(const engine::DataReader& reader);
};

}  // namespace core
