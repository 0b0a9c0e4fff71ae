#pragma once
#include <array>

namespace engine {
class DataReader;
}

namespace core {

// One frame of a fire-floor pattern: a 16 × 16 grid where true marks a burning cell.
struct FireFloorFrame {
  float activeTime = 1.0f;
  float prepareTime = 0.25f;
  float nexFrameDelay = 0.1f;
  std::array<std::array<bool, 16>, 16> frameMatrix{};

  // frameMatrix is authored as 16 rows of 16 characters, '#' burning and '.' not.
  static FireFloorFrame FromData(const engine::DataReader& reader);
};

}  // namespace core
