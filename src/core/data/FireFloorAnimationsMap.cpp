#include "src/core/data/FireFloorAnimationsMap.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Random.h"

namespace core {

FireFloorFrame FireFloorFrame::FromData(const engine::DataReader& reader) {
  FireFloorFrame frame;
  frame.activeTime = reader.Optional("activeTime", frame.activeTime);
  frame.prepareTime = reader.Optional("prepareTime", frame.prepareTime);
  frame.nexFrameDelay = reader.Optional("nexFrameDelay", frame.nexFrameDelay);
  const std::vector<std::string> rows = reader.List<std::string>("frameMatrix");
  if (rows.size() != 16) reader.Fail("frameMatrix", "expected 16 rows");
  for (std::size_t y = 0; y < 16; ++y) {
    if (rows[y].size() != 16) reader.Fail("frameMatrix", "row " + std::to_string(y) + " needs 16 cells");
    for (std::size_t x = 0; x < 16; ++x) {
      if (rows[y][x] != '#' && rows[y][x] != '.') reader.Fail("frameMatrix", "cells are '#' or '.'");
      frame.frameMatrix[y][x] = rows[y][x] == '#';
    }
  }
  return frame;
}

float FireFloorAnimation::GetAnimationTime() const {
  float time = 0;
  for (const FireFloorFrame& frame : frames) time += frame.prepareTime + frame.activeTime;
  return time;
}

int FireFloorAnimationsMap::GetRandomAnimationIndex() const { return engine::Random::Range(0, Count()); }

const FireFloorAnimationsMap& FireFloorAnimationsMap::Get() {
  return engine::DataAssets::Load<FireFloorAnimationsMap>("extras/FireFloorAnimationsMap.json");
}

void FireFloorAnimationsMap::AfterRead(const engine::DataReader& reader) const {
  if (animations.empty()) reader.Fail("animations", "needs at least one animation");
}

}  // namespace core
