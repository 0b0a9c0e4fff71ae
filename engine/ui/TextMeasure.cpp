#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine {

float TextMeasure::Width(std::string_view utf8, float size) const {
  constexpr float kAdvancePerSize = 7.0f / 13.0f;
  // One character per byte that does not continue a UTF-8 sequence.
  const auto characters = std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return static_cast<float>(characters) * size * kAdvancePerSize;
}

}  // namespace engine
