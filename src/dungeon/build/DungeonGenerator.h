#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "src/core/data/BossList.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/dungeon/build/Tile.h"

namespace engine {
class GameObject;
}

namespace dungeon {

class DungeonChunk;

// The level of the trials and the expedition: a tree of square tiles laid out by the data's room
// steps, one chunk template per tile turned to its openings, the girl and the jinn, ores, a chest,
// power-ups, the chunks' spawn areas and the exit's boss. Every draw comes from one generator seeded
// with the level's chunk seed, so every client given the same seed builds the same level; the
// spawn areas are networked and made by the master alone.
//
// A step that finds no free side or shape around its parent (exit, entrance, room, line or quad) is
// logged and its tile stays unplaced at (0, 0) without openings, as an unattached side room does:
// it gets no chunk, and a room, line or quad that failed does not move the current room, so the
// next steps grow from the current room as before.
class DungeonGenerator final : public engine::Component {
 public:
  // World units of one tile's side, and map units of its picture.
  static constexpr float kTileSize = 121.67f;
  static constexpr float kMapTileSize = 610.0f;

  struct Prefabs {
    std::string orePrefab;
    std::string resourceOrePrefab;
    std::string chestPrefab;
    std::vector<std::string> powerups;  // each used at most once
  };
  // What goes on an ore-or-chest point.
  enum class PointContent { goldOre, resourceOre, chest };
  enum class OreSize { big, middle, small };
  struct OreOrChest {
    int point = 0;  // index among the free points at the time of its draw
    PointContent content = PointContent::goldOre;
    OreSize size = OreSize::small;
  };
  // One spawn area: its point, number, mob level and the index of the data's mob list it brings.
  struct SpawnerPlan {
    engine::Vector3 position{0.0f};
    int number = 0;
    int level = 0;
    int mobList = 0;
    bool operator==(const SpawnerPlan&) const = default;
  };

  void SetPrefabs(Prefabs prefabs) { prefabs_ = std::move(prefabs); }
  // Parent of every chunk; carries the navigation surface.
  void SetLevel(engine::GameObject* level);
  engine::GameObject* level() const { return level_.get(); }
  // The generator every draw comes from.
  void SetSeed(std::uint32_t seed) { random_ = engine::Rng(seed); }
  engine::Rng& random() { return random_; }

  // Once per scene: with no chunk set builds nothing; else lays out the tiles and places the level.
  void Generate(const DungeonChunks* chunks, const DungeonGeneratorData& data, std::uint32_t seed);
  // Tiles only, from the data given (Algorithms of the layout); the data must outlive the call.
  void GenerateTiles(const DungeonGeneratorData& data);
  // Places the chunks and, unless testing, ores, chest, power-ups and mobs; then forgets the tiles.
  void GenerateDungeon(const DungeonChunks& chunks, bool test);

  // The free sides of a tile as letters in the order N, E, S, W; returns their count.
  int GetFreePasses(const Tile& tile, char (&passes)[4]) const;
  bool IsTileOnPosition(engine::Vector2 position) const;

  // The draws of Algorithms 8 and 9, from this generator: what goes on which of `points` free
  // points, and (point, template) pairs of the power-ups.
  std::vector<OreOrChest> DrawOresAndChests(int points, const DungeonGeneratorData& data);
  std::vector<std::pair<int, int>> DrawPowerups(int points, int templates, int count);

  // The records of the spawn system built from the generator data.
  static core::BossList ConvertToBossList(const std::vector<BossDataExpedition>& bosses);
  static core::MobsSpawnList ConvertToMobsSpawnList(const MobListExpedition& list, std::string name);
  static core::EliteMobsList ConvertToEliteMosList(const ElitMobsListExpedition& source);
  // The chunk list and the turn in degrees (north toward east) for a tile's openings; none for a
  // tile without any.
  static const std::vector<ChunkData>* ChunkListFor(const Tile& tile, const DungeonChunks& chunks, float& turn);
  // The map picture's turn about its own axis for a chunk's turn.
  static float MapTurn(float turn) { return (turn == 90.0f || turn == -90.0f) ? -turn : turn; }
  // The mob level of a tile's spawners: by its order in its group, the side room's own.
  static int MobsLevel(const Tile& tile);
  // The name under which mob list `index` of the current data is known to the spawn areas.
  static std::string SpawnListName(int index);

  const std::vector<Tile*>& rooms() const { return rooms_; }
  const std::vector<Tile*>& allTiles() const { return allTiles_; }
  const std::vector<engine::Ref<DungeonChunk>>& chunks() const { return chunks_; }
  DungeonChunk* firstChunk() const { return firstChunk_.get(); }
  DungeonChunk* jinnChunk() const { return jinnChunk_.get(); }
  const std::vector<SpawnerPlan>& spawners() const { return spawners_; }
  const std::vector<OreOrChest>& oresAndChests() const { return oresAndChests_; }
  int spawnerNumber() const { return spawnerNumber_; }
  // The exit chunk's boss list, as given to its arena.
  const core::BossList& bossList() const { return bossList_; }

 private:
  Tile& NewTile();
  template <class Group>
  Group& NewGroup();
  bool AddPassAndPosition(Tile& tile, Tile& parent, const char* passes, int count);
  Tile& AddLastRoom();
  Tile& AddAttached(Tile* parent, const char* step);
  Tile& AddSideRoom(bool jinn);
  Tile& AddLine(Tile* parent);
  Tile& AddQuad(Tile* parent);
  Tile* ParentOfCurrentRoom();
  void LinkToParent(Tile& parent, Tile* const* members, int count, int& linked);
  void AddDungeonChunk(const Tile& tile, const DungeonChunks& chunks);
  void BuildNavMesh();
  void SpawnOresAndChests();
  void SpawnPowerups();
  void AddMobs();
  void AddBoss(DungeonChunk& chunk);

  engine::Rng random_;
  Prefabs prefabs_;
  engine::Ref<engine::GameObject> level_;
  const DungeonGeneratorData* dungeonData_ = nullptr;
  DungeonGeneratorData ownData_;
  std::vector<std::unique_ptr<Tile>> storage_;
  std::vector<Tile*> rooms_;
  std::vector<Tile*> allTiles_;
  std::vector<engine::Ref<DungeonChunk>> chunks_;
  std::vector<engine::Ref<engine::GameObject>> oreChestPoints_, powerupsPoints_;
  engine::Ref<DungeonChunk> firstChunk_, jinnChunk_;
  int roomIndex_ = 0;
  int tileIndex_ = 0;
  int spawnerNumber_ = 1;
  std::vector<SpawnerPlan> spawners_;
  std::vector<OreOrChest> oresAndChests_;
  core::BossList bossList_;
};

}  // namespace dungeon
