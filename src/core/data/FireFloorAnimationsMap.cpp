/*
 * Parses the fire-floor patterns, adds up their times and picks one at random. A file without
 * patterns is refused on loading, which the random pick relies on to have a non-empty range.
 */
#include "src/core/data/FireFloorAnimationsMap.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Random.h"

namespace core {

std::array<std::array<bool, 16>, 16> FireFloorFrame::ReadFrameMatrix(const engine::DataReader& value) {
  std::array<std::array<bool, 16>, 16> matrix{};
  const std::vector<std::string> rows = value.As<std::vector<std::string>>();
  // Both sizes are checked before any cell is read, so rows[y][x] stays in bounds; '#' as the
  // third character of the first row sets matrix[0][2].
  if (rows.size() != 16) value.Fail("expected 16 rows");
  for (std::size_t y = 0; y < 16; ++y) {
    if (rows[y].size() != 16) value.Fail("row " + std::to_string(y) + " needs 16 cells");
    for (std::size_t x = 0; x < 16; ++x) {
      if (rows[y][x] != '#' && rows[y][x] != '.') value.Fail("cells are '#' or '.'");
      matrix[y][x] = rows[y][x] == '#';
    }
  }
  return matrix;
}

float FireFloorAnimation::GetAnimationTime() const {
  float time = 0;
  // With the default times a frame adds 0.25 + 1.0, so four frames take 5 seconds.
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
