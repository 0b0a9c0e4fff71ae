#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/grid/Cell.h"
#include "src/run/LevelPortalsController.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::grid::Cell;
using engine::grid::CellType;
using run::LevelPortalsController;

Cell RoomCell(std::int32_t id, std::vector<std::int32_t> connections, CellType type = CellType::Room) {
  Cell cell;
  cell.id = id;
  cell.cellType = type;
  cell.fixedRoomConnections = std::move(connections);
  return cell;
}

// Rooms 1..n in a line, each connected to its neighbours.
std::vector<Cell> Line(int n) {
  std::vector<Cell> cells;
  for (int id = 1; id <= n; ++id) {
    std::vector<std::int32_t> connections;
    if (id > 1) connections.push_back(id - 1);
    if (id < n) connections.push_back(id + 1);
    cells.push_back(RoomCell(id, connections));
  }
  return cells;
}

// Rooms 1..n, each connected to every other.
std::vector<Cell> Clique(int n) {
  std::vector<Cell> cells;
  for (int id = 1; id <= n; ++id) {
    std::vector<std::int32_t> connections;
    for (int other = 1; other <= n; ++other) {
      if (other != id) connections.push_back(other);
    }
    cells.push_back(RoomCell(id, connections));
  }
  return cells;
}

bool Connected(const std::vector<Cell>& cells, std::int32_t a, std::int32_t b) {
  const auto cell = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.id == a; });
  return std::find(cell->fixedRoomConnections.begin(), cell->fixedRoomConnections.end(), b) != cell->fixedRoomConnections.end();
}

class LevelPortals : public ::testing::Test {
 protected:
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(LevelPortals, FourRoomsApartOutsideTheStartEndAndCorridorsAsLongAsRoomsAreLeft) {
  std::vector<Cell> line = Line(12);  // rooms 1 and 12 are the start and end
  line.push_back(RoomCell(40, {}, CellType::Corridor));
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<std::int32_t> chosen = LevelPortalsController::ChooseRooms(line, 1, 12, 4);
    ASSERT_EQ(chosen.size(), 4u) << seed;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      EXPECT_NE(chosen[i], 1);
      EXPECT_NE(chosen[i], 12);
      EXPECT_NE(chosen[i], 40);
      EXPECT_EQ(std::count(chosen.begin(), chosen.end(), chosen[i]), 1);
      // any greedy pick of rooms apart on a line of ten holds four
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Connected(line, chosen[i], chosen[j])) << seed;
    }
  }
  // a line of five may hold only two rooms apart: the rest come from the refill
  const std::vector<Cell> five = Line(5);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<std::int32_t> chosen = LevelPortalsController::ChooseRooms(five, std::nullopt, std::nullopt, 4);
    ASSERT_EQ(chosen.size(), 4u);
    // the first two draws never touch: a room's neighbours leave the candidates
    EXPECT_FALSE(Connected(five, chosen[0], chosen[1])) << seed;
  }
}

TEST_F(LevelPortals, RoomsAllConnectedGiveLaterPortalsNextToEarlierOnesAndFewRoomsGiveAll) {
  const std::vector<Cell> clique = Clique(6);
  engine::Random::InitState(3);
  std::vector<std::int32_t> chosen = LevelPortalsController::ChooseRooms(clique, std::nullopt, std::nullopt, 4);
  ASSERT_EQ(chosen.size(), 4u);
  EXPECT_TRUE(Connected(clique, chosen[0], chosen[1]));
  // three eligible rooms: the choice ends with them
  chosen = LevelPortalsController::ChooseRooms(Line(5), 1, 5, 4);
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_TRUE(LevelPortalsController::ChooseRooms({RoomCell(1, {}), RoomCell(2, {}, CellType::Corridor)}, 1, std::nullopt, 4).empty());
}

}  // namespace
