/*
 * Lays out a tile tree on a grid, turns it into chunk objects and fills them with ores, a chest,
 * power-ups, spawn areas and a boss. Generate seeds random_, GenerateTiles grows rooms_ and
 * allTiles_ one step at a time, and GenerateDungeon walks rooms_ to place chunks, build the
 * navigation mesh and spawn the contents. The stages share one random stream, so adding, dropping
 * or reordering a draw changes everything drawn after it. GenerateDungeon empties the tile lists
 * at its end, so tiles must be laid out before it runs.
 */
#include "src/dungeon/build/DungeonGenerator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/DungeonChunk.h"
#include "src/dungeon/ores/GoldOre.h"
#include "src/hud/map/Map.h"
#include "src/mobs/GeneratedSpawnLists.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/trials/MapDifficult.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "src/settings/quality/ShadowsSearcher.h"

namespace dungeon {
namespace {
// A squared distance, so two positions count as the same within about 0.00001 of a tile. Tiles sit
// on whole grid steps, which leaves a wide margin.
constexpr float kSamePositionSqr = 9.99999944e-11f;

bool SamePosition(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < kSamePositionSqr;
}

// Grid step for a side: x grows east, y grows north. Every letter but N, E and S counts as west,
// and so would the 0 that SideTowards can return, so a caller must rule out 0 first.
engine::Vector2 Offset(char side) {
  switch (side) {
    case 'N': return {0.0f, 1.0f};
    case 'E': return {1.0f, 0.0f};
    case 'S': return {0.0f, -1.0f};
    default: return {-1.0f, 0.0f};
  }
}

void Open(Tile& tile, char side) {
  switch (side) {
    case 'N': tile.N = true; break;
    case 'E': tile.E = true; break;
    case 'S': tile.S = true; break;
    default: tile.W = true; break;
  }
}

char Opposite(char side) {
  switch (side) {
    case 'N': return 'S';
    case 'E': return 'W';
    case 'S': return 'N';
    default: return 'E';
  }
}

// The side of `from` on which `to` lies next to it, tested east, west, north, south; 0 when none.
char SideTowards(engine::Vector2 from, engine::Vector2 to) {
  // Only direct neighbours match. From (0, 0), the tile (1, 0) gives 'E', while the diagonal (1,
  // 1) and the more distant (2, 0) both give 0.
  for (const char side : {'E', 'W', 'N', 'S'}) {
    if (SamePosition(from + Offset(side), to)) return side;
  }
  return 0;
}

// A passage is stored on both tiles. Opening just one end would pick a chunk with a doorway that
// faces a wall, since ChunkListFor looks at one tile's openings at a time.
void Link(Tile& a, Tile& b, char side) {
  Open(a, side);
  Open(b, Opposite(side));
}

// Adds the template to the pools `times` times, which ConvertToMobsSpawnList uses to pass a pack's
// mob count. Without a pools manager, a name or a matching template it quietly does nothing, so
// the list conversions still work then.
void RegisterInPools(const std::string& templateName, int times = 1) {
  core::PoolsManager* pools = engine::Singleton<core::PoolsManager>::Get();
  if (!pools || templateName.empty()) return;
  engine::TemplateRef found = engine::TemplateRegistry::Get().Find(templateName);
  if (!found) return;
  for (int i = 0; i < times; ++i) pools->AddPrefabToPool(found);
}

// Returns null after logging when the template is unknown, so callers test the result before
// asking for components. The object gets no parent here, unlike the chunks, which go under level_.
engine::GameObject* InstantiateNamed(const std::string& name, engine::Vector3 position, engine::Quaternion rotation) {
  engine::TemplateRef found = engine::TemplateRegistry::Get().Find(name);
  if (!found) {
    engine::Log::Error("DungeonGenerator: no template \"" + name + "\"");
    return nullptr;
  }
  return &found->Instantiate(position, rotation);
}
}  // namespace

void DungeonGenerator::SetLevel(engine::GameObject* level) { level_ = level; }

// storage_ owns each tile through its own heap allocation, so the raw pointers in rooms_,
// allTiles_ and the groups stay valid while the vector grows. The tile enters neither list here;
// GenerateTiles adds it once its step is done.
Tile& DungeonGenerator::NewTile() {
  storage_.push_back(std::make_unique<Tile>());
  return *storage_.back();
}

// Makes a group whose member slots point to fresh tiles, all owned by storage_. The reference
// taken before the move stays good, because moving the unique_ptr leaves the group itself where it
// is.
template <class Group>
Group& DungeonGenerator::NewGroup() {
  auto group = std::make_unique<Group>();
  Group& made = *group;
  for (Tile*& member : made.tiles) member = &NewTile();
  storage_.push_back(std::move(group));
  return made;
}

void DungeonGenerator::Generate(const DungeonChunks* chunks, const DungeonGeneratorData& data, std::uint32_t seed) {
  if (!chunks) {
    engine::Log::Error("DungeonGenerator: no chunk set; no level is built");
    return;
  }
  // Seeding comes before GenerateTiles, whose first draw picks the room step list.
  SetSeed(seed);
  // dungeonData_ keeps a pointer that the spawning stages read later. Pointing it at the
  // component's own copy means the caller's data need not stay alive.
  ownData_ = data;
  GenerateTiles(ownData_);
  GenerateDungeon(*chunks, false);
}

// A side is free when it is closed and no tile in allTiles_ lies beyond it. A neighbour without a
// passage therefore still blocks the side, which keeps branches from overlapping.
int DungeonGenerator::GetFreePasses(const Tile& tile, char (&passes)[4]) const {
  int count = 0;
  const auto test = [&](char side, bool open) {
    if (!open && !IsTileOnPosition(tile.position + Offset(side))) passes[count++] = side;
  };
  test('N', tile.N);
  test('E', tile.E);
  test('S', tile.S);
  test('W', tile.W);
  return count;
}

bool DungeonGenerator::IsTileOnPosition(engine::Vector2 position) const {
  return std::any_of(allTiles_.begin(), allTiles_.end(), [&](const Tile* t) { return SamePosition(t->position, position); });
}

// Draws one of the first `count` letters, opens the passage and puts the tile one step beyond the
// parent. With no letters it returns false before drawing or changing anything.
bool DungeonGenerator::AddPassAndPosition(Tile& tile, Tile& parent, const char* passes, int count) {
  if (count <= 0) return false;
  const char side = passes[random_.Range(0, count)];
  Link(parent, tile, side);
  tile.position = parent.position + Offset(side);
  return true;
}

// The current room is the one at roomIndex_, not the latest tile. GetParentTile receives the
// random stream, so call this once per step and keep the result; a second call could shift later
// draws.
Tile* DungeonGenerator::ParentOfCurrentRoom() {
  Tile* current = rooms_[static_cast<std::size_t>(roomIndex_)];
  return current ? current->GetParentTile(random_) : nullptr;
}

Tile& DungeonGenerator::AddLastRoom() { return NewTile(); }

Tile& DungeonGenerator::AddAttached(Tile* parent, const char* step) {
  Tile& tile = NewTile();
  char passes[4];
  // The null test must come first, as both nested calls dereference the parent. GetFreePasses is
  // an argument, so it has filled `passes` by the time AddPassAndPosition reads it.
  if (!parent || !AddPassAndPosition(tile, *parent, passes, GetFreePasses(*parent, passes))) {
    engine::Log::Error(std::string("DungeonGenerator: no free side for the ") + step + " step; its tile stays unplaced");
  }
  return tile;
}

Tile& DungeonGenerator::AddSideRoom(bool jinn) {
  Tile& tile = NewTile();
  tile.isSide = true;
  tile.isJinn = jinn;
  Tile* current = rooms_[static_cast<std::size_t>(roomIndex_)];
  Tile* parent = current;
  char passes[4];
  // For a line or quad, the side room hangs on the first member with two or more free sides. If no
  // member has them, parent stays null and the room is left unplaced.
  const auto members = [&](auto& group) {
    parent = nullptr;
    for (Tile* member : group.tiles) {
      if (GetFreePasses(*member, passes) >= 2) {
        parent = member;
        break;
      }
    }
  };
  if (auto* line = dynamic_cast<Line*>(current)) members(*line);
  if (auto* quad = dynamic_cast<Quad*>(current)) members(*quad);
  if (parent) {
    const int count = GetFreePasses(*parent, passes);
    // Two free sides are required so that one remains after the side room takes its own. A parent
    // free to the N and E may lose N and still has E for the next step; one with just E free gets
    // no side room.
    if (count >= 2) AddPassAndPosition(tile, *parent, passes, count);
  }
  return tile;
}

// Opens a single passage between the parent and a group, at the first member that lies next to the
// parent, and reports that member's index. `linked` stays -1 when no member touches the parent.
void DungeonGenerator::LinkToParent(Tile& parent, Tile* const* members, int count, int& linked) {
  linked = -1;
  for (int i = 0; i < count && linked < 0; ++i) {
    if (const char side = SideTowards(parent.position, members[i]->position)) {
      Link(parent, *members[i], side);
      linked = i;
    }
  }
}

// Collects every two-tile shape that fits around the parent, then draws one, so each fitting shape
// is equally likely. Four first tiles with three continuations each give at most twelve, the size
// of `shapes`. With a parent at (2, 3), the first entry tries (2, 4) followed by (2, 5), (3, 4) or
// (1, 4).
Tile& DungeonGenerator::AddLine(Tile* parent) {
  // Shapes (first, second) relative to the parent, in the order they are tried.
  static constexpr struct {
    engine::Vector2 first;
    engine::Vector2 seconds[3];
  } kShapes[] = {
      {{0, 1}, {{0, 2}, {1, 1}, {-1, 1}}},
      {{1, 0}, {{2, 0}, {1, 1}, {1, -1}}},
      {{0, -1}, {{0, -2}, {1, -1}, {-1, -1}}},
      {{-1, 0}, {{-2, 0}, {-1, -1}, {-1, 1}}},
  };
  std::pair<engine::Vector2, engine::Vector2> shapes[12];
  int count = 0;
  if (parent) {
    for (const auto& shape : kShapes) {
      const engine::Vector2 first = parent->position + shape.first;
      // With the first tile's place taken, none of its three continuations could be reached from
      // the parent, so the whole row is skipped.
      if (IsTileOnPosition(first)) continue;
      for (const engine::Vector2& second : shape.seconds) {
        const engine::Vector2 at = parent->position + second;
        if (!IsTileOnPosition(at)) shapes[count++] = {first, at};
      }
    }
  }
  if (count == 0) {
    engine::Log::Error("DungeonGenerator: no free shape for the line step; its tile stays unplaced");
    return NewTile();
  }
  Line& line = NewGroup<Line>();
  line.isLine = true;
  const auto& [first, second] = shapes[random_.Range(0, count)];
  Tile& a = *line.tiles[0];
  Tile& b = *line.tiles[1];
  a.position = first;
  b.position = second;
  // Every second offset in kShapes is a direct neighbour of its first, so SideTowards finds a side
  // here and never gives 0.
  Link(a, b, SideTowards(first, second));
  int linked = -1;
  LinkToParent(*parent, line.tiles.data(), 2, linked);
  // The member joined to the parent gets number 0 and the other 1, which MobsLevel later turns
  // into mobsLevel and mobsLevel2.
  a.numberInGroup = linked == 0 ? 0 : 1;
  b.numberInGroup = linked == 0 ? 1 : 0;
  return line;
}

// Places a two-by-two block against the parent. The eight lower-left corners are the positions
// where exactly one block tile borders the parent. Corner (1, -1), for example, covers (1, -1),
// (1, 0), (2, 0) and (2, -1), and touches the parent through (1, 0). A corner qualifies only if
// all four places are empty.
Tile& DungeonGenerator::AddQuad(Tile* parent) {
  static constexpr engine::Vector2 kLowerLeft[] = {{1, 0}, {1, -1}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-1, 1}, {0, 1}};
  // Clockwise from the lower left. The four links below follow this order as N, E, S, W, so
  // reordering the entries would open sides that do not face each other.
  static constexpr engine::Vector2 kBlock[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  engine::Vector2 blocks[8];
  int count = 0;
  if (parent) {
    for (const engine::Vector2& corner : kLowerLeft) {
      const engine::Vector2 at = parent->position + corner;
      if (std::none_of(std::begin(kBlock), std::end(kBlock), [&](engine::Vector2 p) { return IsTileOnPosition(at + p); })) {
        blocks[count++] = at;
      }
    }
  }
  if (count == 0) {
    engine::Log::Error("DungeonGenerator: no free block for the quad step; its tile stays unplaced");
    return NewTile();
  }
  Quad& quad = NewGroup<Quad>();
  quad.isQuad = true;
  const engine::Vector2 corner = blocks[random_.Range(0, count)];
  for (std::size_t i = 0; i < 4; ++i) quad.tiles[i]->position = corner + kBlock[i];
  // The links close a ring, so each member has two openings, and the one joined to the parent gets
  // a third.
  Link(*quad.tiles[0], *quad.tiles[1], 'N');
  Link(*quad.tiles[1], *quad.tiles[2], 'E');
  Link(*quad.tiles[2], *quad.tiles[3], 'S');
  Link(*quad.tiles[3], *quad.tiles[0], 'W');
  int linked = -1;
  LinkToParent(*parent, quad.tiles.data(), 4, linked);
  // Renumber runs after firstTileNumber is set, so the numbering can start from the member that
  // touches the parent.
  quad.firstTileNumber = linked;
  quad.Renumber();
  return quad;
}

// Works through one drawn step list. tileIndex_ follows the step number, while roomIndex_ marks
// the room that new tiles grow from. With last_room, exit, room, side_room, line, the exit and the
// room both grow from step 0, the room becomes current, and the side room and the line then grow
// from step 2.
void DungeonGenerator::GenerateTiles(const DungeonGeneratorData& data) {
  // The pointer outlives this call: a GenerateDungeon that is not a test reads counts, mob lists
  // and bosses through it, so data passed in directly must stay alive until then.
  dungeonData_ = &data;
  rooms_.clear();
  allTiles_.clear();
  roomIndex_ = 0;
  tileIndex_ = 0;
  const std::vector<DungeonRoomsList>* lists = data.dungeonRoomsData ? &data.dungeonRoomsData->dungeonRoomsList : nullptr;
  if (!lists || lists->empty()) {
    engine::Log::Error("DungeonGenerator: the data has no room step list; no tiles are laid out");
    return;
  }
  const std::vector<RoomData>& steps = (*lists)[static_cast<std::size_t>(random_.Range(0, static_cast<int>(lists->size())))].dungeonRooms;
  if (steps.empty()) {
    engine::Log::Error("DungeonGenerator: the drawn room step list is empty; no tiles are laid out");
    return;
  }
  rooms_.assign(steps.size(), nullptr);
  // A quad adds the most tiles of any step, four, so this capacity is enough for the whole list.
  allTiles_.reserve(steps.size() * 4);
  if (std::none_of(steps.begin(), steps.end(), [](const RoomData& s) { return s.roomType == TileRoomType::exit; })) {
    engine::Log::Error("DungeonGenerator: the room step list has no exit; the level has no boss");
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const RoomData& step = steps[i];
    Tile* made = nullptr;
    if (i == 0) {
      if (step.roomType != TileRoomType::last_room) {
        engine::Log::Error("DungeonGenerator: a room step list must begin with last_room; its first step is taken as one");
      }
      made = &AddLastRoom();
    } else {
      ++tileIndex_;
      switch (step.roomType) {
        case TileRoomType::exit:
          made = &AddAttached(ParentOfCurrentRoom(), "exit");
          made->isExit = true;
          break;
        case TileRoomType::entrance:
        case TileRoomType::room: {
          Tile* parent = ParentOfCurrentRoom();
          // Number 0 makes MobsLevel use mobsLevel for the group member that the entrance or room
          // grows from, in place of the level its group number gave it.
          if (parent) parent->numberInGroup = 0;
          const bool room = step.roomType == TileRoomType::room;
          made = &AddAttached(parent, room ? "room" : "entrance");
          if (!room) {
            made->isEnter = true;
          } else if (made->HasOpening()) {
            roomIndex_ = tileIndex_;
          }
          break;
        }
        case TileRoomType::side_room:
        case TileRoomType::jinn_room:
          made = &AddSideRoom(step.roomType == TileRoomType::jinn_room);
          break;
        case TileRoomType::line:
        case TileRoomType::quad: {
          const bool line = step.roomType == TileRoomType::line;
          made = line ? &AddLine(ParentOfCurrentRoom()) : &AddQuad(ParentOfCurrentRoom());
          // AddLine and AddQuad return a plain tile when nothing fits. It then leaves the switch
          // and is recorded below like any other tile, and roomIndex_ stays put.
          if (made->isLine || made->isQuad) {
            const auto add = [&](auto& group) {
              for (Tile* member : group.tiles) {
                member->roomData = step;
                // allTiles_ gets the members because they hold the grid positions, while rooms_
                // gets the group as a single entry. The group object itself is no place on the
                // grid, so `continue` skips the shared ending that would add it.
                allTiles_.push_back(member);
              }
            };
            if (auto* l = dynamic_cast<Line*>(made)) add(*l);
            if (auto* q = dynamic_cast<Quad*>(made)) add(*q);
            made->roomData = step;
            rooms_[static_cast<std::size_t>(tileIndex_)] = made;
            roomIndex_ = tileIndex_;
            continue;
          }
          break;
        }
        case TileRoomType::last_room:
          engine::Log::Error("DungeonGenerator: last_room is only a list's first step; this one stays unplaced");
          made = &NewTile();
          break;
      }
    }
    made->roomData = step;
    // Added only now, so the tile was not seen as an obstacle while its own place was sought. An
    // unplaced tile at (0, 0) blocks nothing new, as the first room already stands there.
    allTiles_.push_back(made);
    rooms_[static_cast<std::size_t>(tileIndex_)] = made;
  }
}

// Chunks exist in one orientation per opening pattern, and the turn fits them to the tile.
// Positive degrees carry north to east. A tile closed only to the east uses an NSE chunk turned by
// 180, which sends N to S, S to N and E to W.
const std::vector<ChunkData>* DungeonGenerator::ChunkListFor(const Tile& tile, const DungeonChunks& chunks, float& turn) {
  const int sides = int{tile.N} + int{tile.S} + int{tile.W} + int{tile.E};
  turn = 0.0f;
  if (sides == 4) return &chunks.NSWE;
  if (sides == 3) {
    if (!tile.W) return &chunks.NSE;
    if (!tile.E) { turn = 180.0f; return &chunks.NSE; }
    if (!tile.S) { turn = -90.0f; return &chunks.NSE; }
    turn = 90.0f;
    return &chunks.NSE;
  }
  if (sides == 2) {
    if (tile.N && tile.S) return &chunks.NS;
    if (tile.E && tile.W) { turn = 90.0f; return &chunks.NS; }
    if (tile.N && tile.E) return &chunks.NE;
    if (tile.S && tile.E) { turn = 90.0f; return &chunks.NE; }
    if (tile.S && tile.W) { turn = 180.0f; return &chunks.NE; }
    // Only north with west is left here: turning an NE chunk by -90 carries N to W and E to N.
    turn = -90.0f;
    return &chunks.NE;
  }
  if (sides == 0) return nullptr;
  turn = tile.N ? 0.0f : tile.E ? 90.0f : tile.S ? 180.0f : -90.0f;
  // Exit, entrance and jinn tiles get their special chunks only as dead ends with one opening.
  // With more openings the branches above have already chosen a general list.
  if (tile.isExit) return &chunks.bossRooms;
  if (tile.isEnter || tile.isJinn) return &chunks.smallSideRooms;
  return &chunks.N;
}

void DungeonGenerator::AddDungeonChunk(const Tile& tile, const DungeonChunks& chunks) {
  float turn = 0.0f;
  const std::vector<ChunkData>* list = ChunkListFor(tile, chunks, turn);
  if (!list) return;  // an unplaced tile
  if (list->empty()) {
    engine::Log::Error("DungeonGenerator: the chunk set has no chunk for the openings of the tile at (" +
                       std::to_string(static_cast<int>(tile.position.x)) + ", " +
                       std::to_string(static_cast<int>(tile.position.y)) + "); the tile stays empty");
    return;
  }
  // This draw comes before the template lookup, so a missing template uses up as many draws as a
  // present one.
  const ChunkData& entry = (*list)[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list->size())))];
  // Grid y becomes world z. Tile (2, -1) lands at (243.34, 0, -121.67), and on the map at (1220,
  // -610).
  const engine::Vector3 position(tile.position.x * kTileSize, 0.0f, tile.position.y * kTileSize);
  engine::TemplateRef chunkTemplate = engine::TemplateRegistry::Get().Find(entry.chunk);
  engine::GameObject* go = chunkTemplate ? &chunkTemplate->Instantiate(position, engine::Quat::Euler(0.0f, turn, 0.0f),
                                                                       level_ ? &level_->transform() : nullptr)
                                         : nullptr;
  auto* chunk = go ? go->GetComponent<DungeonChunk>() : nullptr;
  if (!chunk) {
    engine::Log::Error("DungeonGenerator: chunk template \"" + entry.chunk + "\" is missing or has no DungeonChunk; the tile stays empty");
    // An object without the component would otherwise stay in the scene as a chunk that no later
    // stage knows of.
    if (go) engine::Destroy(*go);
    return;
  }
  chunk->set_tile(tile);
  hud::Map* map = hud::Map::Get();
  if (tile.isEnter) {
    firstChunk_ = chunk;
    if (engine::GameObject* spawn = chunk->playerSpawnPoint()) {
      spawn->SetActive(true);
      spawn->set_tag("SpawnPoint");
      const engine::Vector3 at = spawn->transform().position();
      engine::Log::Info("DungeonGenerator: the heroes start at " + std::to_string(at.x) + ", " + std::to_string(at.z));
    }
    if (map) map->SetStartTileWorldPosition(position);
  }
  if (tile.isJinn) jinnChunk_ = chunk;
  if (map) {
    map->AddDungeonChunk(tile.position.x * kMapTileSize, tile.position.y * kMapTileSize, entry.mapChunk, entry.fogChunk,
                         engine::Quat::Euler(0.0f, 0.0f, MapTurn(turn)));
  }
  chunks_.emplace_back(chunk);
  if (engine::GameObject* point = chunk->chestOrePoint()) oreChestPoints_.emplace_back(point);
  if (engine::GameObject* point = chunk->powerupPoint()) powerupsPoints_.emplace_back(point);
}

// Mesh building needs every chunk in place, and the spawning stages need the point lists gathered
// by AddDungeonChunk. Ores, power-ups and mobs draw from the same stream, so their order is part
// of what a seed produces. A test run stops short of these spawns and their draws.
void DungeonGenerator::GenerateDungeon(const DungeonChunks& chunks, bool test) {
  for (Tile* room : rooms_) {
    if (!room) continue;
    if (auto* line = dynamic_cast<Line*>(room)) {
      for (Tile* member : line->tiles) AddDungeonChunk(*member, chunks);
    } else if (auto* quad = dynamic_cast<Quad*>(room)) {
      for (Tile* member : quad->tiles) AddDungeonChunk(*member, chunks);
    } else {
      AddDungeonChunk(*room, chunks);
    }
  }
  BuildNavMesh();
  if (DungeonChunk* first = firstChunk_.get(); first && first->girl()) first->girl()->SetActive(true);
  if (DungeonChunk* jinn = jinnChunk_.get(); jinn && jinn->jinn()) jinn->jinn()->SetActive(true);
  if (auto* shadows = engine::Singleton<settings::ShadowsSearcher>::Get()) shadows->Search();
  if (!test && dungeonData_) {
    SpawnOresAndChests();
    SpawnPowerups();
    AddMobs();
    if (hud::Map* map = hud::Map::Get(); map && !chunks_.empty()) map->SetMapCentralPositionAndSetScale();
  }
  // Only the working lists are emptied. storage_ keeps the tiles, and chunks_, firstChunk_ and
  // jinnChunk_ stay available through the getters.
  powerupsPoints_.clear();
  oreChestPoints_.clear();
  allTiles_.clear();
  rooms_.clear();
}

// The floors and walls of every chunk, as the world boxes their colliders are: chunks turn by
// quarter turns only, so each stays axis-aligned.
void DungeonGenerator::BuildNavMesh() {
  engine::GameObject* level = level_.get();
  auto* surface = level ? level->GetComponent<engine::NavMeshSurface>() : nullptr;
  if (!surface) return;
  engine::NavMeshGeometry geometry;
  std::vector<engine::BoxCollider*> boxes;
  for (const engine::Ref<DungeonChunk>& chunk : chunks_) {
    if (!chunk) continue;
    boxes.clear();
    chunk->gameObject().GetComponentsInChildren(boxes);
    for (const engine::BoxCollider* box : boxes) {
      const engine::Transform& at = box->transform();
      // A quarter turn swaps x and z and may flip a sign, hence the absolute values. A box of size
      // (10, 3, 2) turned by 90 degrees becomes (2, 3, 10).
      const engine::Vector3 turned = at.rotation() * box->size();
      const engine::Vector3 size(std::abs(turned.x), std::abs(turned.y), std::abs(turned.z));
      const engine::Vector3 center = at.position();
      if (box->gameObject().layer() == engine::PhysicsLayers::Walls) {
        geometry.AddAlignedSolid(center, size);
      } else if (box->gameObject().layer() == engine::PhysicsLayers::Default) {
        // The walkable surface is the box's top face: a box 1 high centred at y = -0.5 gives a
        // floor at y = 0. Boxes on layers other than Walls and Default add nothing.
        geometry.AddAlignedFloor(center + engine::Vector3(0, size.y * 0.5f, 0), engine::Vector2(size.x, size.z));
      }
    }
  }
  surface->SetGeometry(std::move(geometry));
  surface->BuildNavMesh();
}

// Fills points in a fixed order: gold ores, then resource ores, then at most one chest. With 2
// gold, 1 resource and a chest drawn, 3 points leave no room for the chest, while a fifth point
// would stay empty.
std::vector<DungeonGenerator::OreOrChest> DungeonGenerator::DrawOresAndChests(int points, const DungeonGeneratorData& data) {
  std::vector<OreOrChest> placed;
  int gold = data.goldOresCount;
  int resource = data.resourceOresCount;
  int chests = random_.value() <= 0.5f ? 1 : 0;
  placed.reserve(static_cast<std::size_t>(std::max(points, 0)));
  const auto size = [&] {
    const float draw = random_.value();
    // Both chances are compared with the same draw, so middleOreChance acts as a running total.
    // With 0.1 and 0.4, a draw of 0.05 is big, 0.25 is middle and 0.7 is small; middle ores thus
    // come up about 30% of the time.
    return draw <= data.bigOreChance ? OreSize::big : draw <= data.middleOreChance ? OreSize::middle : OreSize::small;
  };
  for (int left = points; left > 0; --left) {
    // The index counts only points still free. For three points, draws of 2, 0, 0 mean the
    // original points 2, 0 and 1, provided the consumer removes each point as it goes.
    const int point = random_.Range(0, left);
    if (gold > 0) {
      --gold;
      placed.push_back({point, PointContent::goldOre, size()});
    } else if (resource > 0) {
      --resource;
      placed.push_back({point, PointContent::resourceOre, size()});
    } else if (chests > 0) {
      chests = 0;
      placed.push_back({point, PointContent::chest, OreSize::small});
    } else {
      break;
    }
  }
  return placed;
}

// Both indexes count what is left after earlier pairs, so no point or template is used twice. The
// number placed is the smallest of count, points and templates, and zero or negative values give
// an empty list.
std::vector<std::pair<int, int>> DungeonGenerator::DrawPowerups(int points, int templates, int count) {
  std::vector<std::pair<int, int>> placed;
  for (int i = 0; i < count && points > 0 && templates > 0; ++i, --points, --templates) {
    const int point = random_.Range(0, points);
    placed.emplace_back(point, random_.Range(0, templates));
  }
  return placed;
}

void DungeonGenerator::SpawnOresAndChests() {
  oresAndChests_ = DrawOresAndChests(static_cast<int>(oreChestPoints_.size()), *dungeonData_);
  for (const OreOrChest& placed : oresAndChests_) {
    const engine::Ref<engine::GameObject> point = oreChestPoints_[static_cast<std::size_t>(placed.point)];
    // Erased even if the point's object is gone, since the later indexes were drawn on the
    // assumption that this entry has been removed. The reference is copied first because erasing
    // shifts the list.
    oreChestPoints_.erase(oreChestPoints_.begin() + placed.point);
    if (!point) continue;
    if (placed.content == PointContent::chest) {
      InstantiateNamed(prefabs_.chestPrefab, point->transform().position(), point->transform().rotation());
      continue;
    }
    const bool gold = placed.content == PointContent::goldOre;
    engine::GameObject* made = InstantiateNamed(gold ? prefabs_.orePrefab : prefabs_.resourceOrePrefab,
                                                point->transform().position(), engine::Quat::identity());
    auto* ore = made ? made->GetComponent<GoldOre>() : nullptr;
    if (!ore) continue;
    if (gold) ore->set_isGoldOre(true);
    if (placed.size == OreSize::big) ore->SetBigOre();
    else if (placed.size == OreSize::middle) ore->SetMiddleOre();
    else ore->SetSmallOre();
  }
}

void DungeonGenerator::SpawnPowerups() {
  // A reference to the component's own list, so each name used is removed from prefabs_ for good.
  // The name is copied before the erase, which would otherwise leave it pointing at another entry.
  std::vector<std::string>& templates = prefabs_.powerups;
  const auto placed = DrawPowerups(static_cast<int>(powerupsPoints_.size()), static_cast<int>(templates.size()),
                                   dungeonData_->powerupsCount);
  for (const auto& [pointIndex, templateIndex] : placed) {
    const engine::Ref<engine::GameObject> point = powerupsPoints_[static_cast<std::size_t>(pointIndex)];
    const std::string name = templates[static_cast<std::size_t>(templateIndex)];
    powerupsPoints_.erase(powerupsPoints_.begin() + pointIndex);
    templates.erase(templates.begin() + templateIndex);
    if (point) InstantiateNamed(name, point->transform().position(), engine::Quat::identity());
  }
}

// Picks one of the step's four levels by the tile's number in its group; 0 and any number outside
// 1 to 3 give mobsLevel. Side rooms use mobsLevel whatever their number.
int DungeonGenerator::MobsLevel(const Tile& tile) {
  const RoomData& r = tile.roomData;
  if (tile.isSide) return r.mobsLevel;
  switch (tile.numberInGroup) {
    case 1: return r.mobsLevel2;
    case 2: return r.mobsLevel3;
    case 3: return r.mobsLevel4;
    default: return r.mobsLevel;
  }
}

std::string DungeonGenerator::SpawnListName(int index) { return "ChunkDungeonMobs" + std::to_string(index); }

void DungeonGenerator::AddMobs() {
  const DungeonGeneratorData& data = *dungeonData_;
  for (std::size_t i = 0; i < data.mobLists.size(); ++i) {
    // The lists are stored under generated names first, because the spawn areas made below refer
    // to their list by name only.
    mobs::GeneratedSpawnLists::Set(ConvertToMobsSpawnList(data.mobLists[i], SpawnListName(static_cast<int>(i))));
  }
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  spawners_.clear();
  bool warned = false;
  // Runs backwards through the placement order, so area numbers start at the chunks of the last
  // steps and rise towards the first room.
  for (auto it = chunks_.rbegin(); it != chunks_.rend(); ++it) {
    DungeonChunk* chunk = it->get();
    if (!chunk) continue;
    const Tile& tile = chunk->tile();
    if (tile.isEnter || tile.isJinn) continue;
    if (tile.isExit) {
      AddBoss(*chunk);
      continue;
    }
    for (const engine::Ref<engine::GameObject>& point : chunk->constSpawners()) {
      if (!point) continue;
      if (data.mobLists.empty()) {
        if (!warned) engine::Log::Error("DungeonGenerator: the data has no mob lists; the chunks stay empty");
        warned = true;
        break;
      }
      // Planned on every client, master or not. If the draw or the number below were left to the
      // master, the clients' random streams and area counts would drift apart.
      const SpawnerPlan plan{point->transform().position(), spawnerNumber_, MobsLevel(tile),
                             random_.Range(0, static_cast<int>(data.mobLists.size()))};
      spawners_.push_back(plan);
      // Spawn areas are the room's networked objects: the master's reach every client, and each
      // client's room takes them as they come.
      if (master) mobs::MobSpawnerArea::CreatePair(plan.position, plan.number, plan.level, SpawnListName(plan.mobList),
                                                   DungeonChunk::kSpawnerRadius);
      ++spawnerNumber_;
    }
  }
  const modes::TrialsMapData* trialsMap = modes::TrialsModeController::GetCurrentMapConfig();
  const bool minibosses = run::GameModeController::gameMode() == run::GameModeType::trials && trialsMap &&
                          trialsMap->difficult == modes::MapDifficult::hard;
  const std::optional<ElitMobsListExpedition>& source = minibosses ? data.minibossesMobs : data.eliteMobs;
  Room* room = level_ ? level_->GetComponent<Room>() : nullptr;
  if (!room) room = engine::Singleton<Room>::Get();
  if (room && source) {
    // Numbers start at 1, so spawnerNumber_ - 1 is the last number given out, or 0 if no area was
    // planned.
    room->SetChunkElites(ConvertToEliteMosList(*source), spawnerNumber_ - 1);
    room->SetEliteMobs();
  }
}

// Unlike the spawn areas, the arena is made without a master check. Number, last-boss flag and
// boss list are set before InitSpawner, and the spawner runs and gets its summon trigger only if
// that succeeds.
void DungeonGenerator::AddBoss(DungeonChunk& chunk) {
  bossList_ = ConvertToBossList(dungeonData_->bosses);
  engine::GameObject* point = chunk.bossSpawnerPoint();
  if (!point) {
    engine::Log::Error("DungeonGenerator: the exit chunk has no boss spawner; the level has no boss");
    return;
  }
  engine::GameObject* arena = InstantiateNamed(mobskills::BossArena::kTemplate, point->transform().position(),
                                               engine::Quat::identity());
  auto* spawner = arena ? arena->GetComponent<mobskills::BossSpawner>() : nullptr;
  if (!spawner) return;
  spawner->SetNumber(Room::kArenaNumber);
  spawner->SetIsLastBoss(true);
  spawner->SetBossList(bossList_);
  chunk.set_bossSpawner(spawner);
  if (!spawner->InitSpawner()) return;
  spawner->RunSpawner();
  spawner->EnableSummonBossTrigger();
}

core::BossList DungeonGenerator::ConvertToBossList(const std::vector<BossDataExpedition>& bosses) {
  core::BossList list;
  list.name = "ChunkDungeonBosses";
  list.bosses.reserve(bosses.size());
  for (const BossDataExpedition& boss : bosses) {
    core::BossListItem item;
    item.isNewbieBoss = false;
    item.canSpawn = true;
    item.bossConfig = boss.config;
    item.bossPrefab = boss.prefab;
    list.bosses.push_back(std::move(item));
    RegisterInPools(boss.prefab);
  }
  return list;
}

// Rebuilds the nested waves, groups and packs level by level and registers each prefab on the way.
// A mob entry registers its own prefab once and each pack's prefab once per mob, so an entry with
// two packs of 3 makes 7 registrations.
core::MobsSpawnList DungeonGenerator::ConvertToMobsSpawnList(const MobListExpedition& source, std::string name) {
  core::MobsSpawnList list;
  list.name = std::move(name);
  list.mobs.reserve(source.mobList.size());
  for (const MobsDataExpedition& entry : source.mobList) {
    core::MobSpawnData mob;
    mob.canSpawn = true;
    mob.config = entry.config.ConvertToMobSpawnConfig();
    mob.mobPrefab = entry.prefab;
    RegisterInPools(entry.prefab);
    core::MobsWaves waves;
    for (const MobWaveExpedition& wave : entry.waves) {
      core::MobsWave converted;
      for (const MobGroupExpedition& group : wave.group) {
        mobs::MobPacks packs;
        packs.spawnTime = group.spawnTime;
        for (const MobPackExpedition& pack : group.pack) {
          mobs::MobGroup spawned;
          spawned.config = pack.config.ConvertToMobSpawnConfig();
          spawned.count = pack.count;
          spawned.prefab = pack.prefab;
          spawned.spawnTime = pack.spawnTime;
          spawned.level = 1;
          RegisterInPools(pack.prefab, pack.count);
          packs.pack.push_back(std::move(spawned));
        }
        converted.packsGroup.push_back(std::move(packs));
      }
      waves.mobsWaves.push_back(std::move(converted));
    }
    mob.wave = std::move(waves);
    list.mobs.push_back(std::move(mob));
  }
  return list;
}

// Without an elites record the cooldown and counts are still copied and the mob list stays empty.
core::EliteMobsList DungeonGenerator::ConvertToEliteMosList(const ElitMobsListExpedition& source) {
  core::EliteMobsList list;
  list.cd = source.cd;
  list.minCount = source.minCount;
  list.maxCount = source.maxCount;
  if (source.elites) {
    for (const core::MobConfig& elite : source.elites->configs) {
      list.mobs.push_back(elite.mob);
      RegisterInPools(elite.mob);
    }
  }
  return list;
}

}  // namespace dungeon
