/*
 * Works out which rooms can be reached from each cell without passing through another room. Links
 * first builds a neighbour graph over list indices from doors and touching corridor tiles; Fill
 * then searches it breadth-first from every cell and stores the ids of the rooms found.
 */
#include "engine/grid/RoomConnections.h"

#include <algorithm>
#include <unordered_map>

#include "engine/grid/TileMap.h"

namespace engine::grid {
namespace {

bool IsWalkway(const Cell& cell) {
  return cell.cellType == CellType::Corridor || cell.cellType == CellType::CorridorPadding;
}

// Links are stored on both sides at once, so checking one side is enough to keep out duplicates.
void AddLink(std::vector<std::vector<int>>& links, int a, int b) {
  auto& la = links[static_cast<std::size_t>(a)];
  if (std::find(la.begin(), la.end(), b) != la.end()) return;
  la.push_back(b);
  links[static_cast<std::size_t>(b)].push_back(a);
}

}  // namespace

// Doors, and touching corridor cells (which the geometry leaves open between them).
std::vector<std::vector<int>> RoomConnections::Links(const std::vector<Cell>& cells,
                                                     const std::vector<CellDoor>& doors) {
  std::vector<std::vector<int>> links(cells.size());
  std::unordered_map<std::int32_t, int> indexOf;
  for (std::size_t i = 0; i < cells.size(); ++i) indexOf.emplace(cells[i].id, static_cast<int>(i));
  for (const CellDoor& door : doors) {
    const auto a = indexOf.find(door.adjacentCells[0]);
    const auto b = indexOf.find(door.adjacentCells[1]);
    // A door that names an id missing from the list is skipped.
    if (a != indexOf.end() && b != indexOf.end()) AddLink(links, a->second, b->second);
  }
  const TileMap tiles(cells);
  for (int z = tiles.minZ(); z < tiles.maxZ(); ++z) {
    for (int x = tiles.minX(); x < tiles.maxX(); ++x) {
      const int here = tiles.At(x, z);
      if (here == TileMap::kEmpty || !IsWalkway(cells[static_cast<std::size_t>(here)])) continue;
      // Looking only towards higher x and z meets each touching pair of tiles once, and AddLink
      // records both directions.
      for (const int there : {tiles.At(x + 1, z), tiles.At(x, z + 1)}) {
        if (there != TileMap::kEmpty && there != here && IsWalkway(cells[static_cast<std::size_t>(there)])) {
          AddLink(links, here, there);
        }
      }
    }
  }
  return links;
}

void RoomConnections::Fill(std::vector<Cell>& cells, const std::vector<CellDoor>& doors) {
  const std::vector<std::vector<int>> links = Links(cells, doors);
  // Holds the start index of the last search that reached each cell, so nothing needs clearing
  // between searches.
  std::vector<int> seenIn(cells.size(), -1);
  std::vector<int> queue;
  for (std::size_t start = 0; start < cells.size(); ++start) {
    std::vector<std::int32_t>& connections = cells[start].fixedRoomConnections;
    connections.clear();
    queue.assign(1, static_cast<int>(start));
    // Marking the start keeps a room out of its own connections.
    seenIn[start] = static_cast<int>(start);
    for (std::size_t q = 0; q < queue.size(); ++q) {
      for (const int next : links[static_cast<std::size_t>(queue[q])]) {
        if (seenIn[static_cast<std::size_t>(next)] == static_cast<int>(start)) continue;
        seenIn[static_cast<std::size_t>(next)] = static_cast<int>(start);
        const Cell& cell = cells[static_cast<std::size_t>(next)];
        // Rooms are recorded but not searched further: with A, B and C joined in a row by
        // corridors, A lists B but not C.
        if (cell.cellType == CellType::Room) {
          connections.push_back(cell.id);
        } else if (IsWalkway(cell)) {
          queue.push_back(next);
        }
      }
    }
  }
}

}  // namespace engine::grid
