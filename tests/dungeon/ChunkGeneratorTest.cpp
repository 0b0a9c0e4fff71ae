/*
 * Checks the dungeon generator from grid tiles up to placed chunks. StepsData turns a list of room
 * kinds into generator data, GenerateTiles lays one entry of rooms() per step, and the tests index
 * rooms() by the step's place in that list. PlacedChunks adds registered templates and a level
 * object and runs GenerateDungeon on top of the tiles. As layouts are drawn at random, rules are
 * checked over ranges of seeds. The last test needs no generator: it loads the game's data sets
 * and checks that the names in them resolve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/DungeonChunk.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/mobs/MobTemplates.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "src/modes/trials/TrialsMapsData.h"
#include "src/scenes/ChunkTemplates.h"
#include "tests/support/LogLines.h"

namespace {

using dungeon::DungeonGenerator;
using dungeon::DungeonGeneratorData;
using dungeon::RoomData;
using dungeon::Tile;
using dungeon::TileRoomType;
using T = TileRoomType;

// Puts the kinds into a single rooms list in the order given. The four mob levels differ, so a
// mix-up between them would show.
DungeonGeneratorData StepsData(std::vector<TileRoomType> kinds) {
  DungeonGeneratorData data;
  dungeon::DungeonRoomsList list;
  for (const TileRoomType kind : kinds) {
    RoomData step;
    step.roomType = kind;
    step.mobsLevel = 1;
    step.mobsLevel2 = 2;
    step.mobsLevel3 = 3;
    step.mobsLevel4 = 4;
    list.dungeonRooms.push_back(step);
  }
  data.dungeonRoomsData = dungeon::DungeonRoomsData{{list}};
  return data;
}

// True for tiles that share a side: the steps along x and y add up to 1. A diagonal neighbour
// gives 2 and the same tile 0. The exact comparison relies on whole-number positions.
bool Adjacent(const Tile& a, const Tile& b) {
  return std::abs(a.position.x - b.position.x) + std::abs(a.position.y - b.position.y) == 1.0f;
}

int OpeningCount(const Tile& t) { return int{t.N} + int{t.S} + int{t.E} + int{t.W}; }

class ChunkGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PhysicsLayers::Register();
    auto& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("chunks");
    // One frame runs after the room is created, so the tests start in a context that has already
    // stepped.
    context.Step(1.0f / 60.0f);
  }
  // Adds another generator to the same context; the ones made for earlier seeds stay beside it.
  // The seed is set before the reference is handed out, so it is in place for the first draw.
  DungeonGenerator& NewGenerator(std::uint32_t seed) {
    auto& generator = engine::GameObject::Create("Generator").AddComponent<DungeonGenerator>();
    generator.SetSeed(seed);
    return generator;
  }
  engine::Context context;
  // Declared after context because it is built from it; members go in reverse order, so the scope
  // ends while its context still exists.
  engine::ContextScope scope{context};
};

TEST_F(ChunkGenerator, RoomsGrowFromTheCurrentRoomAndExitsHangOffIt) {
  // Indexes in rooms(): 0 is the origin, 1 the first room, 2 the exit, 3 the second room and 4 the
  // entrance. Exit and entrance are dead ends, so the second room grows from index 1 and not from
  // the exit before it.
  const DungeonGeneratorData data = StepsData({T::last_room, T::room, T::exit, T::room, T::entrance});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    DungeonGenerator& generator = NewGenerator(seed);
    generator.GenerateTiles(data);
    const std::vector<Tile*>& rooms = generator.rooms();
    ASSERT_EQ(rooms.size(), 5u);
    EXPECT_EQ(rooms[0]->position, engine::Vector2(0.0f));
    EXPECT_TRUE(Adjacent(*rooms[1], *rooms[0]));
    EXPECT_TRUE(rooms[2]->isExit);
    EXPECT_TRUE(Adjacent(*rooms[2], *rooms[1])) << "seed " << seed;
    EXPECT_TRUE(Adjacent(*rooms[3], *rooms[1])) << "the second room grows from the first";
    EXPECT_TRUE(rooms[4]->isEnter);
    EXPECT_TRUE(Adjacent(*rooms[4], *rooms[3])) << "the entrance hangs off the second room";
    // The first room opens toward the origin, the exit and the second room; dead ends once.
    EXPECT_EQ(OpeningCount(*rooms[1]), 3);
    EXPECT_EQ(OpeningCount(*rooms[2]), 1);
    EXPECT_EQ(OpeningCount(*rooms[4]), 1);
    // Five steps give five tiles in total: single rooms, exits and entrances add no extra tiles.
    EXPECT_EQ(generator.allTiles().size(), 5u);
  }
}

TEST_F(ChunkGenerator, OpeningsChooseTheListAndTheTurn) {
  dungeon::DungeonChunks chunks;
  // The flags stand in the order N, S, W, E, which the rows below rely on. The list is compared by
  // address, so what the lists hold doesn't matter here.
  struct Case {
    bool n, s, w, e;
    const std::vector<dungeon::ChunkData>* list;
    float turn;
  } cases[] = {
      {true, false, true, false, &chunks.NE, -90.0f},   {true, true, true, true, &chunks.NSWE, 0.0f},
      {true, true, true, false, &chunks.NSE, 180.0f},   {false, true, true, true, &chunks.NSE, 90.0f},
      {false, false, true, true, &chunks.NS, 90.0f},    {false, true, false, true, &chunks.NE, 90.0f},
      {false, false, true, false, &chunks.N, -90.0f},   {false, true, false, false, &chunks.N, 180.0f},
  };
  for (const Case& c : cases) {
    Tile tile;
    tile.N = c.n, tile.S = c.s, tile.W = c.w, tile.E = c.e;
    // Starts at a value that no row expects, so a call that leaves the turn unset fails even in
    // the row that expects 0.
    float turn = 1.0f;
    EXPECT_EQ(DungeonGenerator::ChunkListFor(tile, chunks, turn), c.list);
    EXPECT_EQ(turn, c.turn);
  }
  // N and W: the corner that opens north and east, turned -90 degrees, opens north and west.
  const engine::Quaternion turn = engine::Quat::Euler(0.0f, -90.0f, 0.0f);
  // The turned piece's east arm points to +z, which is north, and its north arm to -x, which is
  // west. That is why a tile open to N and W uses the NE list with -90.
  const engine::Vector3 east = turn * engine::Vector3(1, 0, 0);
  const engine::Vector3 north = turn * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(east.z, 1.0f, 1e-5f);
  EXPECT_NEAR(north.x, -1.0f, 1e-5f);
  // The map turns in the opposite sense, so -90 becomes 90; a half turn is the same both ways and
  // stays 180.
  EXPECT_EQ(DungeonGenerator::MapTurn(-90.0f), 90.0f);
  EXPECT_EQ(DungeonGenerator::MapTurn(180.0f), 180.0f);
  Tile none;
  float turnOfNone = 0.0f;
  // A tile without openings has no list, so callers have to expect null.
  EXPECT_EQ(DungeonGenerator::ChunkListFor(none, chunks, turnOfNone), nullptr);
  // The one-opening list follows the tile's role.
  Tile exit;
  exit.S = exit.isExit = true;
  // A plain tile with just S open took the N list above; the exit flag sends the same opening to
  // the boss rooms.
  EXPECT_EQ(DungeonGenerator::ChunkListFor(exit, chunks, turnOfNone), &chunks.bossRooms);
  Tile jinn;
  jinn.E = jinn.isJinn = jinn.isSide = true;
  EXPECT_EQ(DungeonGenerator::ChunkListFor(jinn, chunks, turnOfNone), &chunks.smallSideRooms);
}

TEST_F(ChunkGenerator, QuadNumberingFollowsTheMemberTheNextStepGrowsFrom) {
  dungeon::Quad quad;
  Tile members[4];
  for (int i = 0; i < 4; ++i) quad.tiles[static_cast<std::size_t>(i)] = &members[i];
  // Members 0, 2 and 3 are open on all four sides and have nothing left to grow from. Member 1
  // keeps three closed sides, so it is the parent whatever the random draw gives.
  for (int i : {0, 2, 3}) members[i].N = members[i].S = members[i].E = members[i].W = true;
  members[1].N = true;
  for (Tile& m : members) m.roomData = RoomData{T::quad, 1, 2, 3, 4};
  quad.firstTileNumber = 0;
  engine::Rng random(7);
  EXPECT_EQ(quad.GetParentTile(random), &members[1]);
  EXPECT_EQ(quad.lastTileNumber, 1);
  // The linked member 0 gets number 0, the member the next step grows from gets 3, and the two
  // between them get 2 and 1. Member 1 is the last one here, which gives 0, 3, 2, 1.
  EXPECT_EQ((std::vector<int>{members[0].numberInGroup, members[1].numberInGroup, members[2].numberInGroup,
                              members[3].numberInGroup}),
            (std::vector<int>{0, 3, 2, 1}));
  // Number 3 picks the fourth level of RoomData{quad, 1, 2, 3, 4}, and number 0 below picks the
  // first.
  EXPECT_EQ(DungeonGenerator::MobsLevel(members[1]), 4);
  members[1].numberInGroup = 0;  // a room step grows from it instead
  EXPECT_EQ(DungeonGenerator::MobsLevel(members[1]), 1);
  members[1].isSide = true;
  members[1].numberInGroup = 2;
  EXPECT_EQ(DungeonGenerator::MobsLevel(members[1]), 1) << "a side room keeps its own level";
  // An unknown linked member numbers them in order.
  quad.firstTileNumber = 7;
  // 7 is no index of the four members, so there is no linked member to start from and the numbers
  // follow the index: member 3 gets 3.
  quad.Renumber();
  EXPECT_EQ(members[3].numberInGroup, 3);
  // A group with nothing left to grow from gives no parent.
  members[1].S = members[1].E = members[1].W = true;
  // N was open already, so now all four members are open on four sides. Callers have to handle the
  // null.
  EXPECT_EQ(quad.GetParentTile(random), nullptr);
}

TEST_F(ChunkGenerator, SideRoomsNeedTwoFreeSidesOnTheirParent) {
  const DungeonGeneratorData onQuad = StepsData({T::last_room, T::quad, T::side_room});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    DungeonGenerator& generator = NewGenerator(seed);
    generator.GenerateTiles(onQuad);
    // rooms() hands out Tile pointers; the quad step's entry is a Quad underneath, which gives
    // access to its four members.
    const auto* quad = dynamic_cast<const dungeon::Quad*>(generator.rooms()[1]);
    ASSERT_NE(quad, nullptr);
    const Tile& side = *generator.rooms()[2];
    // Members other than the one linked to the origin keep two free sides: the first of them takes it.
    const int first = quad->firstTileNumber == 0 ? 1 : 0;
    // If member 0 is linked to the origin, the side room must stand at member 1, otherwise at
    // member 0.
    EXPECT_TRUE(Adjacent(side, *quad->tiles[static_cast<std::size_t>(first)])) << "seed " << seed;
  }
  // A room boxed in by earlier tiles on three sides leaves its side room unplaced, without openings.
  const DungeonGeneratorData boxed = StepsData({T::last_room, T::quad, T::quad, T::quad, T::room, T::side_room});
  // Whether the room gets boxed in depends on the seed, so both outcomes are counted and checked
  // at the end. Without that, one of the branches below could go unused unnoticed.
  int unplaced = 0, placed = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    DungeonGenerator& generator = NewGenerator(seed);
    generator.GenerateTiles(boxed);
    const Tile& room = *generator.rooms()[4];
    const Tile& side = *generator.rooms()[5];
    if (!room.HasOpening()) continue;  // the room found no place itself
    char passes[4];
    const int freeAfter = generator.GetFreePasses(room, passes);
    if (side.HasOpening()) {
      ++placed;
      EXPECT_TRUE(Adjacent(side, room));
      // The parent needed two free sides and the side room took one, so at least one is left.
      EXPECT_GE(freeAfter, 1);
    } else {
      ++unplaced;
      // One free side or none is below the two a side room needs, which is why it was not placed.
      EXPECT_LE(freeAfter, 1);
      // An unplaced tile keeps position 0, the same as the origin tile's. HasOpening tells the two
      // apart, the position can't.
      EXPECT_EQ(side.position, engine::Vector2(0.0f));
    }
  }
  EXPECT_GT(unplaced, 0);
  EXPECT_GT(placed, 0);
}

TEST_F(ChunkGenerator, OresFillThePointsAndTheChestTakesAFifthInHalfTheLevels) {
  const DungeonGeneratorData defaults;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    DungeonGenerator& generator = NewGenerator(seed);
    const auto placed = generator.DrawOresAndChests(4, defaults);
    ASSERT_EQ(placed.size(), 4u);
    int gold = 0;
    for (const auto& p : placed) {
      EXPECT_NE(p.content, DungeonGenerator::PointContent::chest);
      gold += p.content == DungeonGenerator::PointContent::goldOre;
    }
    // Four points give three gold ores and one other piece that is neither gold nor a chest.
    EXPECT_EQ(gold, 3);
  }
  int chests = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const auto placed = NewGenerator(seed).DrawOresAndChests(5, defaults);
    // A chest comes last, as the fifth entry. Without one the fifth point stays empty and the list
    // has four entries.
    const bool chest = placed.size() == 5 && placed.back().content == DungeonGenerator::PointContent::chest;
    EXPECT_TRUE(chest || placed.size() == 4);
    chests += chest;
  }
  // 200 seeds at one half give about 100, with a standard deviation of about 7, so the bounds lie
  // some four deviations away. The seeds are fixed, so the count repeats from run to run.
  EXPECT_GT(chests, 70);
  EXPECT_LT(chests, 130);
  // More power-ups asked for than there are templates: each template once.
  const auto powerups = NewGenerator(3).DrawPowerups(10, 3, 5);
  ASSERT_EQ(powerups.size(), 3u);
  EXPECT_EQ(powerups[2].second, 0) << "the last template left is the only one to draw";
}

// Chunk templates of every kind, made the way the game's are.
class PlacedChunks : public ChunkGenerator {
 protected:
  void SetUp() override {
    ChunkGenerator::SetUp();
    scenes::RegisterChunkTemplates();
    set = dungeon::ChunksData::Load(dungeon::DungeonType::forest);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use set without
    // a check of their own.
    ASSERT_NE(set, nullptr);
  }
  // GenerateTiles comes first because GenerateDungeon places chunks for the tiles it laid. A new
  // Level object for each call keeps two builds in one test apart.
  DungeonGenerator& Build(std::uint32_t seed, const dungeon::DungeonChunks& chunks) {
    DungeonGenerator& generator = NewGenerator(seed);
    engine::GameObject& level = engine::GameObject::Create("Level");
    generator.SetLevel(&level);
    generator.GenerateTiles(data);
    generator.GenerateDungeon(chunks, false);
    return generator;
  }
  DungeonGeneratorData data = [] {
    DungeonGeneratorData d = StepsData({T::last_room, T::room, T::exit, T::line, T::side_room, T::quad, T::room,
                                        T::jinn_room, T::entrance});
    d.mobLists.resize(3);
    d.bosses.push_back({"GrukBoss", nullptr});
    return d;
  }();
  const dungeon::ChunksData* set = nullptr;
};

TEST_F(PlacedChunks, OneSeedBuildsOneLevel) {
  // One line per chunk: name, x and z, and the facing rounded to whole numbers. Quarter turns read
  // as pairs such as 10 for +x or 0-1 for -z, so small float errors in the rotation don't count as
  // a difference.
  const auto describe = [](const DungeonGenerator& g) {
    std::vector<std::string> lines;
    for (const auto& chunk : g.chunks()) {
      const engine::Transform& t = chunk->transform();
      const engine::Vector3 forward = t.rotation() * engine::Vector3(0, 0, 1);
      lines.push_back(chunk->gameObject().name() + " " + std::to_string(t.position().x) + "," + std::to_string(t.position().z) +
                      " " + std::to_string(std::lround(forward.x)) + std::to_string(std::lround(forward.z)));
    }
    return lines;
  };
  for (std::uint32_t seed : {5u, 77u, 1234u}) {
    const DungeonGenerator& a = Build(seed, set->chunks);
    const DungeonGenerator& b = Build(seed, set->chunks);
    EXPECT_EQ(describe(a), describe(b));
    EXPECT_EQ(a.spawners(), b.spawners());
    EXPECT_FALSE(a.spawners().empty());
    ASSERT_EQ(a.bossList().bosses.size(), 1u);
    EXPECT_EQ(a.bossList().bosses[0].bossPrefab, b.bossList().bosses[0].bossPrefab);
    ASSERT_NE(a.firstChunk(), nullptr);
    EXPECT_EQ(a.firstChunk()->playerSpawnPoint()->tag(), "SpawnPoint");
    EXPECT_TRUE(a.firstChunk()->girl() == nullptr || a.firstChunk()->girl()->activeSelf());
  }
  // The other half of the rule: another seed has to give another level, or equal builds would
  // prove nothing about the seed.
  EXPECT_NE(describe(Build(5, set->chunks)), describe(Build(6, set->chunks)));
}

TEST_F(PlacedChunks, AMissingOpeningsChunkLeavesItsTileEmpty) {
  testing_support::LogLines log;
  // A copy, because the loaded set is const and the other builds read it too.
  dungeon::DungeonChunks lacking = set->chunks;
  lacking.NS.clear();
  lacking.NE.clear();
  const DungeonGenerator& generator = Build(9, lacking);
  EXPECT_TRUE(log.Has("has no chunk for the openings"));
  ASSERT_NE(generator.firstChunk(), nullptr) << "the entrance still stands";
  EXPECT_EQ(engine::GameObject::FindWithTag("SpawnPoint"), generator.firstChunk()->playerSpawnPoint());
}

TEST(ChunkData, EveryChunkSetAndModeDungeonResolves) {
  engine::Context context;
  engine::ContextScope scope{context};
  scenes::RegisterChunkTemplates();
  for (int t = 0; t < dungeon::kDungeonTypeCount; ++t) {
    const auto type = static_cast<dungeon::DungeonType>(t);
    const dungeon::ChunksData* set = dungeon::ChunksData::Load(type);
    ASSERT_NE(set, nullptr) << dungeon::DungeonTypeName(type);
    const dungeon::DungeonChunks& c = set->chunks;
    for (const auto* list : {&c.N, &c.NE, &c.NS, &c.NSE, &c.NSWE, &c.bossRooms, &c.smallSideRooms}) {
      ASSERT_FALSE(list->empty()) << dungeon::DungeonTypeName(type);
      for (const dungeon::ChunkData& chunk : *list) {
        // A chunk is named by its template, so a misspelt name shows up here as an empty
        // reference.
        const engine::TemplateRef made = engine::TemplateRegistry::Get().Find(chunk.chunk);
        ASSERT_TRUE(made) << chunk.chunk;
        // The template must also build an object that carries a DungeonChunk; being registered is
        // not enough.
        EXPECT_NE(made->Instantiate().GetComponent<dungeon::DungeonChunk>(), nullptr) << chunk.chunk;
      }
    }
  }
  // Holds pointers into the loaded mode data, without copying it. Expeditions keep their dungeon
  // inside a config, trials list theirs directly.
  std::vector<const dungeon::DungeonGeneratorData*> dungeons;
  const modes::ExpeditionsData* expeditions = modes::ExpeditionsData::Get();
  ASSERT_NE(expeditions, nullptr);
  for (const auto& config : expeditions->dungeonsConfigs) dungeons.push_back(&config.dungeon);
  const modes::TrialsMapsData* trials = modes::TrialsMapsData::Get();
  ASSERT_NE(trials, nullptr);
  for (const auto& d : trials->dungeons) dungeons.push_back(&d);
  const auto known = [](const std::string& mob) {
    for (const auto& m : mobs::MobTemplates::Get().templates) {
      if (m.mob == mob) return true;
    }
    return false;
  };
  for (const dungeon::DungeonGeneratorData* d : dungeons) {
    ASSERT_TRUE(d->dungeonRoomsData.has_value());
    for (const auto& list : d->mobLists) {
      for (const auto& mob : list.mobList) {
        EXPECT_TRUE(known(mob.prefab)) << mob.prefab;
        // Mob names also sit deeper, in the packs of the wave groups, and have to be known there
        // as well.
        for (const auto& wave : mob.waves) {
          for (const auto& group : wave.group) {
            for (const auto& pack : group.pack) EXPECT_TRUE(known(pack.prefab)) << pack.prefab;
          }
        }
      }
    }
    for (const auto& boss : d->bosses) EXPECT_NE(boss.config, nullptr) << boss.prefab;
  }
}

}  // namespace
