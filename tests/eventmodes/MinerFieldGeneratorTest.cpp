/*
 * Checks how gems are placed on a square board, first by FieldGenerator alone and then through
 * EventLevelData::GenerateField. The generator lists the free placements, asks the random source
 * for one and marks its cells occupied, so each gem narrows the choice for the next. A level tries
 * random layouts and, when they fail, takes the fixed cells of its configuration. Scripted sources
 * make draws repeatable and record how many candidates were offered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/generator/FieldGenerator.h"
#include "tests/eventmodes/MinerFixture.h"

namespace {

using eventmodes::miner::EventConfig;
using eventmodes::miner::EventLevelData;
using eventmodes::miner::GemType;
using eventmodes::miner::generator::FieldGenerator;
using miner_fixture::Gem;
using miner_fixture::Level;
using miner_fixture::ScriptedSource;

// Cells are numbered first index times n plus second, with width along the first index and height
// along the second. For the 3x1 on a board of 3, three placements come in its own orientation and
// three turned; pick 2 is the third, at second index 2, hence cells 2, 5 and 8.
struct DrawCase {
  int n, width, height;
  int pick;
  int candidates;
  std::vector<int> cells;
};

TEST(MinerFieldGenerator, EveryFreePlacementIsACandidateInScanOrderAndTheDrawPicksOne) {
  const std::vector<DrawCase> cases{
      // A 1x2 on 2x2: two placements in its own orientation, then two turned.
      {2, 1, 2, 0, 4, {0, 1}},
      {2, 1, 2, 1, 4, {2, 3}},
      {2, 1, 2, 2, 4, {0, 2}},
      {2, 1, 2, 3, 4, {1, 3}},
      // A square gem has one orientation only.
      {3, 2, 2, 0, 4, {0, 1, 3, 4}},
      {3, 2, 2, 3, 4, {4, 5, 7, 8}},
      // A 3x1 lies along the first index: listed first index outermost.
      {3, 3, 1, 2, 6, {2, 5, 8}},
  };
  for (const DrawCase& c : cases) {
    ScriptedSource random({c.pick});
    FieldGenerator field(c.n, random);
    const auto cells = field.AddGemRandom(c.width, c.height);
    ASSERT_TRUE(cells.has_value()) << c.n << " " << c.width << "x" << c.height;
    EXPECT_EQ(*cells, c.cells) << c.width << "x" << c.height << " pick " << c.pick;
    // A single entry in counts means one draw for the gem, not one per orientation.
    EXPECT_EQ(random.counts, std::vector<int>{c.candidates}) << c.width << "x" << c.height << " on " << c.n;
    for (const int cell : *cells) EXPECT_TRUE(field.At(cell / c.n, cell % c.n).IsOccupied);
  }
}

TEST(MinerFieldGenerator, OccupiedCellsAreNoCandidatesAndAGemThatFitsNowhereChangesNothing) {
  ScriptedSource random({0});
  FieldGenerator field(3, random);
  // This takes cells 0, 1, 3 and 4. Every 2x2 on a board of 3 covers the centre, cell 4, so none
  // is left, while 2 and 5 to 8 stay free for the narrow gems.
  field.PlaceGem(0, 0, 2, 2);
  EXPECT_EQ(field.AddGemRandom(2, 2), std::nullopt) << "every 2x2 of a 3x3 meets the corner";
  EXPECT_EQ(field.AddGemRandom(4, 1), std::nullopt) << "longer than the board";
  EXPECT_TRUE(random.counts.empty()) << "nothing is drawn without a candidate";
  EXPECT_EQ(field.AddGemSequential(1, 3), (std::vector<int>{6, 7, 8})) << "own orientation first";
  EXPECT_EQ(field.AddGemSequential(1, 2), (std::vector<int>{2, 5})) << "no 1x2 is left along the second index: turned";
  EXPECT_EQ(field.AddGemSequential(1, 1), std::nullopt) << "the board is full";
  field.Reset();
  EXPECT_EQ(field.AddGemSequential(3, 3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "Reset frees every cell";
}

TEST(MinerFieldGenerator, EveryShippedLevelIsLaidOutWithoutSharedCellsOnItsBoard) {
  const auto& config = engine::DataAssets::Load<EventConfig>(EventConfig::kPath);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // One source serves the levels in turn, so repeating a failure takes the same seed and the
    // levels before it.
    eventmodes::miner::generator::RngRandomSource random(seed);
    for (std::size_t l = 0; l < config.levels.size(); ++l) {
      EventLevelData level(config.levels[l], false);
      level.GenerateField(random);
      const int n = config.levels[l].boardConfig.gridSize;
      ASSERT_EQ(level.gemsData.size(), config.levels[l].gemsLevelConfig.gems.size()) << "level " << l;
      std::set<int> used;
      for (std::size_t g = 0; g < level.gemsData.size(); ++g) {
        const auto& gem = level.gemsData[g];
        EXPECT_EQ(static_cast<int>(gem.cells.size()), gem.config->width * gem.config->height) << "level " << l;
        for (const int cell : gem.cells) {
          EXPECT_TRUE(cell >= 0 && cell < n * n) << "level " << l << " cell " << cell;
          EXPECT_TRUE(used.insert(cell).second) << "level " << l << " seed " << seed << ": cell " << cell << " is shared";
        }
        if (g > 0) {
          EXPECT_GE(level.gemsData[g - 1].config->type, gem.config->type) << "largest gem first";
        }
      }
    }
  }
}

TEST(MinerFieldGenerator, ALevelThatCannotBeFilledEndsWithItsFixedLayoutInConfiguredOrder) {
  struct Case {
    const char* what;
    eventmodes::miner::EventLevelConfig level;
    int draws;  // draws asked before the fallback
  };
  // Larger gems go first. In the first case one 2x2 is drawn and the second has no candidate, so
  // an attempt costs one draw and 50 draws are 50 attempts. In the second case the 1x3 has no
  // candidate on a board of 2, so the 1x2 is not reached and nothing is drawn.
  const std::vector<Case> cases{
      // 2 + 4 + 4 cells on a 3x3: the second 2x2 never fits once the first is placed.
      {"more cells than the board", Level(3, {{Gem(GemType::size_1x2, 1, 2), {0, 1}}, {Gem(GemType::size_2x2, 2, 2), {4, 5, 7, 8}}, {Gem(GemType::size_2x2, 2, 2), {0, 1, 3, 4}}}), 50},
      {"a gem wider than the board", Level(2, {{Gem(GemType::size_1x2, 1, 2), {0, 1}}, {Gem(GemType::size_1x3, 1, 3), {2, 3, 3}}}), 0},
  };
  for (const Case& c : cases) {
    ScriptedSource random({0});
    EventLevelData level(c.level, false);
    level.GenerateField(random);
    ASSERT_EQ(level.gemsData.size(), c.level.gemsLevelConfig.gems.size()) << c.what;
    for (std::size_t g = 0; g < level.gemsData.size(); ++g) {
      EXPECT_EQ(level.gemsData[g].cells, c.level.gemsLevelConfig.gems[g].cellsPositon) << c.what << " gem " << g;
      // The address is compared: a gem points into the level's configuration, which must therefore
      // outlive the level.
      EXPECT_EQ(level.gemsData[g].config, &c.level.gemsLevelConfig.gems[g].gemConfig) << c.what << " gem " << g;
      EXPECT_FALSE(level.gemsData[g].isCollected);
    }
    EXPECT_EQ(static_cast<int>(random.counts.size()), c.draws) << c.what;
  }
}

}  // namespace
