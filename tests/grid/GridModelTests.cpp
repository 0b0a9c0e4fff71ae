/*
 * Checks the grid layer from its arithmetic up to whole layouts: float to cell conversion,
 * rectangle edges, model lookups, and the separation that pushes overlapping cells apart. MakeCell
 * builds flat cells from a low corner and a size, so the tables can spell layouts out as numbers.
 * The separation is held to two things: no two cells of a result intersect, and for seeded layouts
 * the resulting places hash to recorded values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/grid/CellSeparator.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"
#include "engine/Rng.h"

using namespace engine;
using namespace engine::grid;

namespace {

Cell MakeCell(std::int32_t id, int x, int z, int width, int length, CellType type = CellType::Room) {
  return Cell{id, Rectangle{IntVector(x, 0, z), IntVector(width, 1, length)}, type, {}};
}

TEST(GridMathTest, TruncatesTowardZeroAndSendsWhatDoesNotFitToTheSmallestInt) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // 2147483520 is the largest float below 2^31, so it is the last value that still fits. 2^31
  // itself does not, and shares the smallest int with the infinities and NaN.
  const struct {
    float in;
    std::int32_t out;
  } cases[] = {
      {2.9f, 2}, {-2.9f, -2}, {-0.25f, 0}, {2147483520.0f, 2147483520}, {2147483648.0f, kMin},
      {std::numeric_limits<float>::infinity(), kMin}, {-std::numeric_limits<float>::infinity(), kMin},
      {std::nanf(""), kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(GridMath::Truncate(c.in), c.out) << c.in;
  // A grid step is 4 world units and the quotient is cut toward zero: -1 / 4 is -0.25 and lands in
  // 0, not -1, while 7.9 / 4 is 1.975 and lands in 1.
  EXPECT_EQ(GridMath::WorldToGrid(Vector3(-1.0f, 2.0f, 7.9f)), IntVector(0, 0, 1));
  EXPECT_EQ(GridMath::WorldToGrid(Vector3(-4.0f, 0.0f, 8.0f)), IntVector(-1, 0, 2));
  EXPECT_EQ(GridMath::GridToWorld(IntVector(-1, 2, 3)), Vector3(-4, 8, 12));
}

TEST(GridModelTest, CentresTruncateAndBoundsKeepLowEdgesOnly) {
  const Rectangle r{IntVector(-3, 0, 2), IntVector(5, 1, 4)};
  // The size is halved as an integer before the corner is added: -3 + 5 / 2 is -1. Adding first
  // and truncating -0.5 would give 0.
  EXPECT_EQ(r.Center(), IntVector(-1, 0, 4));
  EXPECT_EQ(r.CenterF(), Vector3(-0.5f, 0.0f, 4.0f));
  // Height plays no part: y 99 is far above a rectangle one high and still counts as inside.
  EXPECT_TRUE(r.Contains(IntVector(-3, 99, 2)));
  EXPECT_TRUE(r.Contains(IntVector(1, 0, 5)));
  EXPECT_FALSE(r.Contains(IntVector(2, 0, 3)));  // high x edge
  EXPECT_FALSE(r.Contains(IntVector(0, 0, 6)));  // high z edge
  EXPECT_FALSE(r.Intersects(Rectangle{IntVector(2, 0, 2), IntVector(3, 1, 3)}));  // touching
  EXPECT_TRUE(r.Intersects(Rectangle{IntVector(1, 0, 5), IntVector(3, 1, 3)}));
}

TEST(GridModelTest, LookupsTakeTheFirstMatchInListOrder) {
  const GridDungeonModel model({MakeCell(7, 0, 0, 4, 4, CellType::Corridor), MakeCell(3, 2, 0, 4, 4),
                                MakeCell(9, 20, 0, 4, 4), MakeCell(3, 40, 0, 2, 2)},
                               {});
  // Cell 7 covers x 0 to 3 and cell 3 covers x 2 to 5, so x 3 lies in both.
  EXPECT_EQ(model.GetCellAt(IntVector(3, 0, 1))->id, 7);  // overlapping: list order wins
  EXPECT_EQ(model.GetCellAt(IntVector(4, 0, 1))->id, 3);  // high edge of 7 belongs to the next
  EXPECT_EQ(model.GetCellAt(IntVector(10, 0, 0)), nullptr);
  EXPECT_EQ(model.GetCell(3)->bounds.X(), 2);
  EXPECT_EQ(model.GetCell(42), nullptr);
  // The centre is taken in grid steps and then scaled: (20 + 2) * 4 is 88 and (0 + 2) * 4 is 8.
  EXPECT_EQ(model.WorldCenter(*model.GetCell(9)), Vector3(88, 0, 8));
}

TEST(GridModelTest, FurthestRoomsIgnoreOtherCellsAndNeedTwoRooms) {
  const GridDungeonModel model({MakeCell(0, 0, 0, 4, 4), MakeCell(1, 100, 100, 4, 4, CellType::Unknown),
                                MakeCell(2, 30, 0, 4, 4), MakeCell(3, 0, 40, 4, 4)},
                               {});
  const auto furthest = model.FindFurthestRooms();
  ASSERT_TRUE(furthest[0] && furthest[1]);
  // The three rooms lie 30, 40 and 50 apart, and 2 and 3 are the pair at 50. The Unknown cell at
  // 100, 100 would beat them if it counted.
  EXPECT_EQ(furthest[0]->id, 2);
  EXPECT_EQ(furthest[1]->id, 3);
  const GridDungeonModel lonely({MakeCell(0, 0, 0, 4, 4), MakeCell(1, 9, 9, 1, 1, CellType::Corridor)}, {});
  EXPECT_EQ(lonely.FindFurthestRooms()[0], nullptr);
}

TEST(CellSeparatorTest, LeavesNoOverlapEvenFromOnePoint) {
  const std::vector<std::vector<Cell>> layouts = {
      {MakeCell(0, 0, 0, 6, 6), MakeCell(1, 0, 0, 6, 6), MakeCell(2, 0, 0, 6, 6), MakeCell(3, 0, 0, 7, 5)},
      {MakeCell(0, 0, 0, 9, 2), MakeCell(1, 3, 1, 2, 9), MakeCell(2, 1, -1, 5, 5)},
      {MakeCell(0, 0, 0, 3, 3)},
  };
  // Taken by value because Separate moves the cells in place and the table is const.
  for (std::vector<Cell> cells : layouts) {
    CellSeparator::Separate(cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        EXPECT_FALSE(cells[i].bounds.Intersects(cells[j].bounds)) << i << " " << j;
      }
    }
  }
}

// FNV-1a over every cell's place, in list order.
std::uint64_t SeparatedLayoutHash(const std::vector<Cell>& cells) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Cell& cell : cells) {
    for (const int v : {cell.bounds.X(), cell.bounds.Z()}) {
      // The cast keeps a negative coordinate at 32 bits; without it the value would be
      // sign-extended to 64 bits and give another hash.
      hash = (hash ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
    }
  }
  return hash;
}

// Scattered cells of mixed sizes the way the generator lays them out: the places the separation
// gives are fixed by the levels players already share, pass limit and moved-aside stragglers included.
TEST(CellSeparatorTest, PlacesScatteredCellsExactlyAsBefore) {
  struct Case {
    std::uint32_t seed;
    int count;
    int minSize;
    int maxSize;
    float radius;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {12345, 10, 6, 7, 10.0f, 9453611028917822745ull}, {12345, 30, 6, 7, 10.0f, 5039606216574185197ull},
      {777, 60, 6, 7, 10.0f, 2654331052619554772ull},   {2024, 100, 6, 7, 10.0f, 870040984457476987ull},
      {9, 150, 2, 9, 4.0f, 6486080196963527668ull},     {31, 40, 1, 12, 0.0f, 16992692332394959417ull},
      {5, 400, 3, 9, 30.0f, 17737111833087034823ull},   {3, 12, 6, 7, 40.0f, 14391673156944934262ull},
  };
  for (const Case& c : cases) {
    Rng rng(c.seed);
    std::vector<Cell> cells;
    for (int i = 0; i < c.count; ++i) {
      // The draws must keep this order, place first, then width, then length, or the same seed
      // yields another layout and the recorded hash no longer applies. The case with radius 0
      // starts its 40 cells around a single point.
      const Vector2 p = rng.insideUnitCircle() * c.radius;
      const int width = rng.Range(c.minSize, c.maxSize + 1);
      const int length = rng.Range(c.minSize, c.maxSize + 1);
      cells.push_back(MakeCell(i, GridMath::Truncate(p.x) - width / 2, GridMath::Truncate(p.y) - length / 2, width, length));
    }
    CellSeparator::Separate(cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (std::size_t j = i + 1; j < cells.size(); ++j) ASSERT_FALSE(cells[i].bounds.Intersects(cells[j].bounds));
    }
    EXPECT_EQ(SeparatedLayoutHash(cells), c.hash) << c.seed << " " << c.count;
  }
}

}  // namespace
