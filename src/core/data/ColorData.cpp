#include "src/core/data/ColorData.h"

#include <vector>

#include "engine/DataAssets.h"

namespace core {

const ColorData& ColorData::Load(const char* relativePath) { return engine::DataAssets::Load<ColorData>(relativePath); }

ColorData ColorData::FromData(const engine::DataReader& reader) {
  // [r, g, b, a], each 0..1.
  const std::vector<float> c = reader.List<float>("color");
  if (c.size() != 4) throw engine::DataError("ColorData", "color", "expected four channels");
  return ColorData{engine::Color(c[0], c[1], c[2], c[3])};
}

}  // namespace core
