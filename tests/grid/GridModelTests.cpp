#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/grid/CellSeparator.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"

using namespace engine;
using namespace engine::grid;

namespace {

Cell MakeCell(std::int32_t id, int x, int z, int width, int length, CellType type = CellType::Room) {
  return Cell{id, Rectangle{IntVector(x, 0, z), IntVector(width, 1, length)}, type, {}};
}

TEST(GridMathTest, TruncatesTowardZeroAndSendsWhatDoesNotFitToTheSmallestInt) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    float in;
    std::int32_t out;
  } cases[] = {
      {2.9f, 2}, {-2.9f, -2}, {-0.25f, 0}, {2147483520.0f, 2147483520}, {2147483648.0f, kMin},
      {std::numeric_limits<float>::infinity(), kMin}, {-std::numeric_limits<float>::infinity(), kMin},
      {std::nanf(""), kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(GridMath::Truncate(c.in), c.out) << c.in;
  EXPECT_EQ(GridMath::WorldToGrid(Vector3(-1.0f, 2.0f, 7.9f)), IntVector(0, 0, 1));
  EXPECT_EQ(GridMath::WorldToGrid(Vector3(-4.0f, 0.0f, 8.0f)), IntVector(-1, 0, 2));
  EXPECT_EQ(GridMath::GridToWorld(IntVector(-1, 2, 3)), Vector3(-4, 8, 12));
}

TEST(GridModelTest, CentresTruncateAndBoundsKeepLowEdgesOnly) {
  const Rectangle r{IntVector(-3, 0, 2), IntVector(5, 1, 4)};
  EXPECT_EQ(r.Center(), IntVector(-1, 0, 4));
  EXPECT_EQ(r.CenterF(), Vector3(-0.5f, 0.0f, 4.0f));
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
  EXPECT_EQ(model.GetCellAt(IntVector(3, 0, 1))->id, 7);  // overlapping: list order wins
  EXPECT_EQ(model.GetCellAt(IntVector(4, 0, 1))->id, 3);  // high edge of 7 belongs to the next
  EXPECT_EQ(model.GetCellAt(IntVector(10, 0, 0)), nullptr);
  EXPECT_EQ(model.GetCell(3)->bounds.X(), 2);
  EXPECT_EQ(model.GetCell(42), nullptr);
  EXPECT_EQ(model.WorldCenter(*model.GetCell(9)), Vector3(88, 0, 8));
}

TEST(GridModelTest, FurthestRoomsIgnoreOtherCellsAndNeedTwoRooms) {
  const GridDungeonModel model({MakeCell(0, 0, 0, 4, 4), MakeCell(1, 100, 100, 4, 4, CellType::Unknown),
                                MakeCell(2, 30, 0, 4, 4), MakeCell(3, 0, 40, 4, 4)},
                               {});
  const auto furthest = model.FindFurthestRooms();
  ASSERT_TRUE(furthest[0] && furthest[1]);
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
  for (std::vector<Cell> cells : layouts) {
    CellSeparator::Separate(cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        EXPECT_FALSE(cells[i].bounds.Intersects(cells[j].bounds)) << i << " " << j;
      }
    }
  }
}

}  // namespace
