/*
 * Makes fog pictures from names stored in the game data and compares their sizes with the numbers
 * the map and room code relies on. One test walks the worlds' map data, the other the expedition
 * chunk sets found on disk. Both take their pictures from FogTextures inside the fixture's client
 * context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/effects/fog/FogTextures.h"
#include "src/progression/WorldsData.h"
#include "src/scenes/Panels.h"
#include "tests/support/TestWorld.h"

namespace {

// The scope is built from the world's client, so world must stay declared first; it is then also
// destroyed last.
struct FogTexturesData : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

// Each world's fog exists and its offsets and scale lay it over the world's picture as the map
// fits it: the picture's middle is the fog's, one map unit the fog's pixels across the picture.
TEST_F(FogTexturesData, EveryWorldsFogExistsAndItsOffsetsAndScaleFitItsPicture) {
  scenes::RegisterLayouts();
  const core::WorldsData& worlds = core::WorldsData::Get();
  ASSERT_EQ(worlds.worlds.size(), static_cast<std::size_t>(core::WorldsData::worldsCount));
  for (const core::WorldsData::WorldData& w : worlds.worlds) {
    const core::WorldsData::MapData& data = w.mapData;
    SCOPED_TRACE(data.fogTexture);
    const std::optional<engine::Picture> fog = effects::FogTextures::Get().Make(data.fogTexture);
    ASSERT_TRUE(fog);
    EXPECT_EQ(fog->At(0, 0)[3], 255) << "untouched fog is opaque";
    // The halves are whole-number divisions and y carries the opposite sign: a fog of 512 by 512
    // needs the offset (256, -256).
    EXPECT_EQ(static_cast<int>(data.fogOffset.x), fog->width / 2);
    EXPECT_EQ(static_cast<int>(data.fogOffset.y), -(fog->height / 2));
    const float picture = engine::Image::SpriteSize(data.mapImage).x * data.mapScale;
    // The scale is negative: a fog 512 pixels wide over a picture 1024 map units across needs
    // -0.5, within 0.001.
    EXPECT_NEAR(data.fogScale, -static_cast<float>(fog->width) / picture, 1e-3f);
  }
}

// The room pieces of maps built from rooms are one room's block of fog.
TEST_F(FogTexturesData, EveryChunkSetsFogPieceIsARoomsBlock) {
  const std::filesystem::path folder = std::filesystem::path(GAME_DATA_DIR) / "dungeon" / "Expedition";
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The file name without its extension is the key Load takes, so every entry in the folder must
    // load as a chunk set.
    const std::string name = entry.path().stem().string();
    const dungeon::ChunksData* set = dungeon::ChunksData::Load(name);
    ASSERT_NE(set, nullptr) << name;
    const dungeon::DungeonChunks& c = set->chunks;
    for (const std::vector<dungeon::ChunkData>* list : {&c.N, &c.NE, &c.NS, &c.NSE, &c.NSWE, &c.bossRooms, &c.smallSideRooms}) {
      for (const dungeon::ChunkData& chunk : *list) {
        // A chunk may name no fog piece; it is skipped and not counted.
        if (chunk.fogChunk.empty()) continue;
        const std::optional<engine::Picture> piece = effects::FogTextures::Get().Make(chunk.fogChunk);
        ASSERT_TRUE(piece) << name << ": " << chunk.fogChunk;
        EXPECT_EQ(piece->width, effects::FogOfWar::kChunkPixels) << chunk.fogChunk;
        EXPECT_EQ(piece->height, effects::FogOfWar::kChunkPixels) << chunk.fogChunk;
        ++pieces;
      }
    }
  }
  // If no chunk named a piece, the checks above would never run and the test would pass on
  // nothing.
  EXPECT_GT(pieces, 0);
}

}  // namespace
