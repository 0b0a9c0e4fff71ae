#pragma once
#include <array>

#include "engine/FieldTable.h"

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
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("activeTime", &FireFloorFrame::activeTime),
        engine::Opt("prepareTime", &FireFloorFrame::prepareTime),
        engine::Opt("nexFrameDelay", &FireFloorFrame::nexFrameDelay),
        engine::Req("frameMatrix", &FireFloorFrame::frameMatrix, ReadFrameMatrix),
    };
  }

 private:
  // 16 rows of 16 cells, '#' burning and '.' not.
  static std::array<std::array<bool, 16>, 16> ReadFrameMatrix(const engine::DataReader& rows);
};

}  // namespace core
