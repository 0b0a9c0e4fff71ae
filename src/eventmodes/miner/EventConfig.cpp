/*
 * Checks the week's configuration after it is read and completes it. AfterRead copies the
 * catalogue entry each level gem names into that gem, then tests the gem's fixed layout against
 * its size and its board. Errors go to a reader placed at the offending element, so the message
 * can point there.
 */
#include "src/eventmodes/miner/EventConfig.h"

#include <cstddef>
#include <string>

#include "engine/DataAssets.h"

namespace eventmodes::miner {

void EventConfig::AfterRead(const engine::DataReader& reader) {
  if (levels.empty()) reader.Fail("levels", "the week has a level");
  for (std::size_t g = 0; g < gems.size(); ++g) {
    if (gems[g].width < 1 || gems[g].height < 1) reader.Child("gems").At(g).Fail("a gem covers at least one cell");
  }
  const engine::DataReader levelsReader = reader.Child("levels");
  for (std::size_t l = 0; l < levels.size(); ++l) {
    EventLevelConfig& level = levels[l];
    const engine::DataReader levelReader = levelsReader.At(l);
    const int n = level.boardConfig.gridSize;
    if (n < 1) levelReader.Fail("boardConfig", "a board has at least one cell");
    const engine::DataReader gemsReader = levelReader.Child("gemsLevelConfig").Child("gems");
    for (std::size_t g = 0; g < level.gemsLevelConfig.gems.size(); ++g) {
      GemlevelConfig& gem = level.gemsLevelConfig.gems[g];
      const engine::DataReader gemReader = gemsReader.At(g);
      const GemConfig* kind = nullptr;
      for (const GemConfig& candidate : gems) {
        // The search does not stop at a match, so of two entries with one name the later wins.
        if (candidate.name == gem.gem) kind = &candidate;
      }
      if (!kind) gemReader.Fail("gem", "no gem named \"" + gem.gem + "\"");
      // Relies on Fail not returning when kind is null.
      gem.gemConfig = *kind;
      // A 2 x 3 gem needs exactly 6 cells.
      if (static_cast<int>(gem.cellsPositon.size()) != kind->width * kind->height) {
        gemReader.Fail("cellsPositon", "the fixed layout covers the gem's " + std::to_string(kind->width * kind->height) + " cells");
      }
      for (const int cell : gem.cellsPositon) {
        // A gridSize of 4 allows cells 0 to 15.
        if (cell < 0 || cell >= n * n) gemReader.Fail("cellsPositon", "cell " + std::to_string(cell) + " lies outside the board");
      }
    }
  }
}

}  // namespace eventmodes::miner
