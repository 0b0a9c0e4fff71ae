#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using effects::FogOfWar;
using run::GameModeType;

// The first world's fog: 320 × 320 pixels, untouched fully opaque.
constexpr const char* kFogSource = "World0Fog";
constexpr int kFogMiddle = 160;
constexpr float kFogAlphaStep = 1.0f / 255.0f;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One client's fog image, prepared in a game mode, on that client's data folder.
struct FogOfWarFixture : ::testing::Test {
  FogOfWar& MakeFog(GameModeType mode) {
    run::GameModeController::set_gameMode(mode);
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Fog");
    go.AddComponent<engine::Image>();
    FogOfWar& fog = go.AddComponent<FogOfWar>();
    fog.SetSource(kFogSource);
    fog.Run();
    return fog;
  }
  // The fog goes with its scene, as at a scene's end.
  void EndScene(FogOfWar& fog) {
    engine::Destroy(fog.gameObject());
    world.Step();
  }
  std::filesystem::path File() const { return FogOfWar::GetPath(kFogSource); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

// With radius 50 the inner half clears fully and the outer half fades linearly, the rim untouched.
TEST_F(FogOfWarFixture, TheCircleClearsItsInnerHalfAndFadesItsOuterHalf) {
  FogOfWar& fog = MakeFog(GameModeType::time);
  ASSERT_TRUE(fog.prepared());
  ASSERT_EQ(fog.radius(), 50);
  fog.ClearAround(kFogMiddle, kFogMiddle);
  struct Case {
    const char* name;
    int dx;
    int dy;
    float alpha;
  };
  const Case cases[] = {{"the centre", 0, 0, 0.0f},          {"at 25", 25, 0, 0.0f},
                        {"at 40", 40, 0, 0.6f},              {"at 40 below", 0, -40, 0.6f},
                        {"at 45", -45, 0, 0.8f},             {"at 50, the rim", 50, 0, 1.0f},
                        {"at 50 on a diagonal", 30, 40, 1.0f}, {"outside the square", 51, 0, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(fog.AlphaAt(kFogMiddle + c.dx, kFogMiddle + c.dy), c.alpha, kFogAlphaStep) << c.name;
  }
}

TEST_F(FogOfWarFixture, AClearedPixelIsNeverRaisedAgainWhileAnUntouchedOneStillFades) {
  FogOfWar& fog = MakeFog(GameModeType::time);
  fog.ClearAround(kFogMiddle, kFogMiddle);
  const int pixel = kFogMiddle + 30;
  ASSERT_NEAR(fog.AlphaAt(pixel, kFogMiddle), 0.2f, kFogAlphaStep);
  // The hero steps away: the pixel lies at 40 from the new centre, whose target is 0.6.
  fog.ClearAround(kFogMiddle - 10, kFogMiddle);
  EXPECT_NEAR(fog.AlphaAt(pixel, kFogMiddle), 0.2f, kFogAlphaStep);
  EXPECT_NEAR(fog.AlphaAt(kFogMiddle - 50, kFogMiddle), 0.6f, kFogAlphaStep) << "the new circle's side did fade";
}

// The hero's mark at the picture's corner: only the pixels inside the picture are written, and a
// frame's clearing and upload allocate nothing.
TEST_F(FogOfWarFixture, ACircleOverTheEdgeWritesOnlyInsideAndAllocatesNothing) {
  FogOfWar& fog = MakeFog(GameModeType::time);
  {
    CountedAllocations counted;
    fog.ClearAround(0, 0);
    fog.ClearAround(319, 319);
    engine::LiveTextures::Touch(fog.liveName());
    EXPECT_EQ(counted.count(), 0u);
  }
  EXPECT_EQ(fog.AlphaAt(0, 0), 0.0f);
  EXPECT_EQ(fog.AlphaAt(319, 319), 0.0f);
  EXPECT_EQ(fog.AlphaAt(kFogMiddle, kFogMiddle), 1.0f);
  const engine::LiveTextures::Entry* live = engine::LiveTextures::Find(fog.liveName());
  ASSERT_NE(live, nullptr) << "the image draws the live picture";
  EXPECT_EQ(live->picture, fog.texture());
}

TEST_F(FogOfWarFixture, ExpeditionAndTrialsHaveNoFogAndTouchNoFile) {
  for (GameModeType mode : {GameModeType::expedition, GameModeType::trials}) {
    FogOfWar& fog = MakeFog(mode);
    EXPECT_FALSE(fog.prepared());
    EXPECT_EQ(fog.texture(), nullptr);
    fog.Hide();
    fog.Show();
    EXPECT_EQ(fog.gameObject().GetComponent<engine::Image>()->color().a, 0.0f) << "the full map shows no fog";
    EndScene(fog);
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
}

// Adventure keeps the world's fog: the first visit writes the untouched fog, the scene's end the
// cleared one, and the next visit starts from it.
TEST_F(FogOfWarFixture, AdventureWritesTheFogAtTheSceneEndAndTheNextVisitStartsFromIt) {
  FogOfWar& first = MakeFog(GameModeType::adventure);
  ASSERT_TRUE(std::filesystem::exists(File())) << "the first visit creates the file";
  const std::optional<engine::Picture> untouched = engine::Picture::ReadPng(File());
  ASSERT_TRUE(untouched);
  EXPECT_EQ(untouched->width, 320);
  EXPECT_EQ(untouched->At(kFogMiddle, kFogMiddle)[3], 255);
  first.ClearAround(kFogMiddle, kFogMiddle);
  EndScene(first);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()) += ".tmp")) << "written through a renamed file";
  FogOfWar& next = MakeFog(GameModeType::adventure);
  EXPECT_EQ(next.AlphaAt(kFogMiddle, kFogMiddle), 0.0f);
  EXPECT_NEAR(next.AlphaAt(kFogMiddle + 40, kFogMiddle), 0.6f, kFogAlphaStep);
  EXPECT_EQ(next.AlphaAt(kFogMiddle + 60, kFogMiddle), 1.0f);
  // The application paused: the fog is written at once.
  next.ClearAround(kFogMiddle + 100, kFogMiddle);
  next.OnApplicationPause(true);
  const std::optional<engine::Picture> paused = engine::Picture::ReadPng(File());
  ASSERT_TRUE(paused);
  EXPECT_EQ(paused->At(kFogMiddle + 100, paused->height - 1 - kFogMiddle)[3], 0);
}

// Hard mode reads the world's file and never writes it; time mode never touches one.
TEST_F(FogOfWarFixture, HardModeReadsButNeverWritesAndTimeModeTouchesNoFile) {
  struct Case {
    GameModeType mode;
    const char* name;
    bool readsTheFile;
  };
  for (const Case& c : {Case{GameModeType::hard, "hard", true}, Case{GameModeType::time, "time", false}}) {
    std::filesystem::remove(File());
    FogOfWar& fresh = MakeFog(c.mode);
    EXPECT_FALSE(std::filesystem::exists(File())) << c.name << ": no file is created";
    EndScene(fresh);
    EXPECT_FALSE(std::filesystem::exists(File())) << c.name << ": nor written at the end";

    FogOfWar& adventure = MakeFog(GameModeType::adventure);
    adventure.ClearAround(kFogMiddle, kFogMiddle);
    EndScene(adventure);
    const std::string stored = FileBytes(File());
    FogOfWar& fog = MakeFog(c.mode);
    EXPECT_EQ(fog.AlphaAt(kFogMiddle, kFogMiddle), c.readsTheFile ? 0.0f : 1.0f) << c.name;
    fog.ClearAround(kFogMiddle + 100, kFogMiddle);
    fog.OnApplicationPause(true);
    fog.OnApplicationQuit();
    EndScene(fog);
    EXPECT_EQ(FileBytes(File()), stored) << c.name << ": the file stays as adventure left it";
  }
}

// A damaged file, or one of another world's size: logged, and the untouched fog is used.
TEST_F(FogOfWarFixture, AnUnreadableOrMisfitFileIsLoggedAndTheUntouchedFogUsed) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
  };
  const Case cases[] = {
      {"not a picture", [](const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << "half a fog"; }},
      {"another size", [](const std::filesystem::path& path) { ASSERT_TRUE(engine::Picture::Blank(10, 10).WritePng(path)); }},
  };
  for (const Case& c : cases) {
    c.write(File());
    testing_support::LogLines log;
    FogOfWar& fog = MakeFog(GameModeType::hard);
    EXPECT_TRUE(fog.prepared()) << c.name;
    ASSERT_NE(fog.texture(), nullptr) << c.name;
    EXPECT_EQ(fog.texture()->width, 320) << c.name;
    EXPECT_EQ(fog.AlphaAt(kFogMiddle, kFogMiddle), 1.0f) << c.name;
    EXPECT_TRUE(log.Has("the untouched fog is used")) << c.name;
    EndScene(fog);
  }
}

// A write that cannot finish leaves the old file whole.
TEST_F(FogOfWarFixture, AFailedWriteLeavesTheOldFileWhole) {
  const std::filesystem::path path = world.clientFolder(0) / "kept.png";
  engine::Picture picture = engine::Picture::Blank(4, 4);
  picture.At(1, 2)[3] = 77;
  ASSERT_TRUE(picture.WritePng(path));
  const std::string before = FileBytes(path);
  std::filesystem::create_directories(std::filesystem::path(path) += ".tmp");  // the temporary file cannot be made
  testing_support::LogLines log;
  EXPECT_FALSE(engine::Picture::Blank(4, 4).WritePng(path));
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_FALSE(log.lines().empty());
  const std::optional<engine::Picture> read = engine::Picture::ReadPng(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->At(1, 2)[3], 77);
}

// A map built from rooms: its fog's offsets halve the built picture, its scale follows the picture's
// height but for the two grids drawn at their own.
TEST_F(FogOfWarFixture, ARoomGridSetsTheFogsOffsetsAndScale) {
  FogOfWar& fog = MakeFog(GameModeType::expedition);
  struct Case {
    const char* name;
    std::size_t rows;
    std::size_t columns;
    float width;
    float height;
    float scale;
  };
  const Case cases[] = {{"5 x 2", 5, 2, 3050.0f, 1220.0f, -0.31f},
                        {"5 x 2 at another size", 5, 2, 2000.0f, 2440.0f, -0.31f},
                        {"4 x 2", 4, 2, 2440.0f, 1220.0f, -0.245f},
                        {"3 x 3", 3, 3, 1830.0f, 1830.0f, -0.276f},
                        {"2 x 1", 2, 1, 1220.0f, 610.0f, 61.0f / 183.0f * -0.276f}};
  const std::map<std::string, std::string> pieces{{"MapChunk", "MapChunkFog"}};
  for (const Case& c : cases) {
    FogOfWar::ChunkGrid grid(c.rows, std::vector<std::optional<FogOfWar::ChunkCell>>(c.columns));
    grid[0][0] = FogOfWar::ChunkCell{"MapChunk", 270.0f};
    fog.SetChunks(grid, c.width, c.height, pieces);
    ASSERT_NE(fog.texture(), nullptr) << c.name;
    EXPECT_EQ(fog.texture()->width, static_cast<int>(c.width / 10.0f)) << c.name;
    EXPECT_EQ(fog.texture()->height, static_cast<int>(c.height / 10.0f)) << c.name;
    EXPECT_NEAR(fog.scale(), c.scale, 1e-5f) << c.name;
    EXPECT_EQ(fog.xOffset(), fog.texture()->width / 2) << c.name;
    EXPECT_EQ(fog.yOffset(), -(fog.texture()->height / 2)) << c.name;
  }
}

}  // namespace
