#include "src/core/data/DataColor.h"

#include <cstdint>
#include <vector>

#include "engine/DataAssets.h"

namespace core {

engine::Color ReadColor32(const engine::DataReader& reader) {
  const std::vector<std::uint8_t> c = reader.As<std::vector<std::uint8_t>>();
  if (c.size() != 4) reader.Fail("expected [r, g, b, a] bytes");
  return engine::Color::FromBytes(c[0], c[1], c[2], c[3]);
}

}  // namespace core
