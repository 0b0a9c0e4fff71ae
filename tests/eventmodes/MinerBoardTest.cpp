/*
 * Builds the miner board from its template, lays out small levels on it and checks placement,
 * taps, effects, cameras and the gem pulse. A tap goes from an object's position through the board
 * camera to a pixel and into ClickOnBoard, which reports a cell, a gem or a lack of pickaxes
 * through callbacks that the fixture records. The board does not update the level itself: the
 * tests add the opened cell and call UpdateUI, after which an uncovered gem can be tapped. The
 * last tests put a picture of the camera's texture on the screen and check how clicks on it become
 * texture pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/PlayingSound.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/BoardCell.h"
#include "src/eventmodes/miner/BoardGem.h"
#include "src/eventmodes/miner/BoardScreen.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/MinerBoard.h"
#include "src/scenes/MinerBoardTemplates.h"
#include "src/settings/UiSounds.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::miner::BoardCell;
using eventmodes::miner::BoardGem;
using eventmodes::miner::BoardScreen;
using eventmodes::miner::EventLevelConfig;
using eventmodes::miner::EventLevelData;
using eventmodes::miner::GemConfig;
using eventmodes::miner::GemData;
using eventmodes::miner::GemType;
using eventmodes::miner::MinerBoard;

GemConfig Gem(GemType type, int width, int height, const char* prefab) {
  GemConfig gem = miner_fixture::Gem(type, width, height);
  gem.prefab = prefab;
  return gem;
}

// The tolerance is far below the smallest grid step used here, 0.019, so the position of a
// neighbouring cell cannot pass.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The board template built in a stepped client, with a level the tests lay out.
struct MinerBoardFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.02f};
  engine::ContextScope scope{world.client(0)};
  MinerBoard* board = nullptr;
  std::vector<int> cellClicks;
  std::vector<int> gemClicks;
  int notEnough = 0;

  MinerBoardFixture() {
    scenes::RegisterMinerBoardTemplates();
    settings::UiSounds::AddToCatalogue();
    board = engine::TemplateRegistry::Get().Find(MinerBoard::kTemplate)->Instantiate().GetComponent<MinerBoard>();
    board->onCellClickedEvent = [this](int n) { cellClicks.push_back(n); };
    board->onGemClickedEvent = [this](int n) { gemClicks.push_back(n); };
    board->onNotEnoughPickaxes = [this] { ++notEnough; };
  }

  // The config outlives the level data, which points into it.
  EventLevelData Level(EventLevelConfig& config, std::vector<std::vector<int>> gemCells) {
    // Cell lists are paired with the config's gems by index, so gemCells may be shorter than that
    // list but not longer. The same index is the number the tests use for a gem.
    EventLevelData level(config, false);
    for (std::size_t g = 0; g < gemCells.size(); ++g) {
      level.gemsData.emplace_back(config.gemsLevelConfig.gems[g].gemConfig, std::move(gemCells[g]));
    }
    return level;
  }

  // Taps the board camera's pixel over an object's top, a frame after the last change, as a player would.
  void Tap(const engine::Transform& at, int pickaxes) {
    world.Step();
    // The point is lifted 0.01 above the object's origin before the board's own camera projects
    // it; the casts below drop the fraction to get a whole pixel.
    const engine::Vector3 p = board->camera()->WorldToScreenPoint(at.position() + engine::Vector3(0, 0.01f, 0));
    board->ClickOnBoard(static_cast<int>(p.x), static_cast<int>(p.y), pickaxes);
  }

  // The names of the sounds playing now.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const auto* sound : engine::FindObjectsOfType<engine::PlayingSound>()) names.push_back(sound->itemName());
    return names;
  }

  // The reference is good only until the next Set, which destroys the cells and builds new ones;
  // at() throws on a number outside the board.
  BoardCell& Cell(int n) { return *board->boardCells().at(static_cast<std::size_t>(n)); }
  BoardGem& GemAt(int n) { return *board->gems().at(static_cast<std::size_t>(n)); }
};

EventLevelConfig TwoGemLevel(int n) {
  // The cell lists assume a board 4 wide: 10, 11, 14 and 15 are columns 2 and 3 of rows 2 and 3.
  // With another n they would not form a square.
  return miner_fixture::Level(n, {{Gem(GemType::size_1x2, 1, 2, "MinerGemEmerald"), {0, 1}},
                                  {Gem(GemType::size_2x2, 2, 2, "MinerGemRuby"), {10, 11, 14, 15}}});
}

TEST_F(MinerBoardFixture, CellsSitOnTheGridOfTheirBoardSizeAndScale) {
  struct Row {
    int n;
    int cell;
    engine::Vector3 position;
    float scale;
  };
  // Cells run row by row from the corner with low x and high z. On a 4 x 4 board the step is
  // 0.038, so cell 6 (row 1, column 2) is at x = -0.057 + 2 * 0.038 = 0.019 and z = 0.057 - 0.038
  // = 0.019. Scale and step both shrink by 4 / n: for n = 5 the scale is 0.8 and the step 0.0304.
  const Row rows[] = {
      {4, 0, {-0.057f, 0, 0.057f}, 1.0f},     {4, 15, {0.057f, 0, -0.057f}, 1.0f},
      {4, 6, {0.019f, 0, 0.019f}, 1.0f},      {5, 0, {-0.0608f, 0, 0.0608f}, 0.8f},
      {5, 1, {-0.0304f, 0, 0.0608f}, 0.8f},   {5, 24, {0.0608f, 0, -0.0608f}, 0.8f},
      {8, 0, {-0.0665f, 0, 0.0665f}, 0.5f},   {8, 9, {-0.0475f, 0, 0.0475f}, 0.5f},
  };
  for (const Row& row : rows) {
    EventLevelConfig config = miner_fixture::Level(row.n, {});
    board->Set(Level(config, {}));
    const std::string what = "n " + std::to_string(row.n) + " cell " + std::to_string(row.cell);
    ASSERT_EQ(board->boardCells().size(), static_cast<std::size_t>(row.n * row.n)) << what;
    BoardCell& cell = Cell(row.cell);
    EXPECT_EQ(cell.GetNumber(), row.cell) << what;
    ExpectNear(cell.transform().localPosition(), row.position, what);
    ExpectNear(cell.transform().localScale(), engine::Vector3(row.scale), what);
  }
  // GetCellSize returns half the distance between neighbouring cells, hence the doubling.
  EXPECT_FLOAT_EQ(MinerBoard::GetCellSize(5) * 2, 0.0304f);
  EXPECT_FLOAT_EQ(MinerBoard::GetCellSize(8) * 2, 0.019f);
}

TEST_F(MinerBoardFixture, AGemLiesAtTheMeanOfItsCellsTurnedWhenItRunsAlongARow) {
  struct Row {
    std::vector<int> cells;
    engine::Vector3 position;
    float yaw;
  };
  // Cells 0 and 1 share a row, so x is the mean of -0.057 and -0.019, which is -0.038, and the gem
  // turns by 90. Cells 0 and 4 share a column, so z is averaged instead and the yaw stays 0.
  const Row rows[] = {{{0, 1}, {-0.038f, 0, 0.057f}, 90}, {{0, 4}, {-0.057f, 0, 0.038f}, 0}};
  for (const Row& row : rows) {
    EventLevelConfig config = miner_fixture::Level(4, {{Gem(GemType::size_1x2, 1, 2, "MinerGemEmerald"), row.cells}});
    board->Set(Level(config, {row.cells}));
    const std::string what = "cells " + std::to_string(row.cells[0]) + "," + std::to_string(row.cells[1]);
    ASSERT_EQ(board->gems().size(), 1u);
    BoardGem& gem = GemAt(0);
    ExpectNear(gem.transform().localPosition(), row.position, what);
    const engine::Quaternion expected = engine::Quat::Euler(0, row.yaw, 0);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1, not the components with each other.
    EXPECT_NEAR(std::fabs(glm::dot(gem.transform().localRotation(), expected)), 1.0f, 1e-5f) << what;
  }
}

TEST_F(MinerBoardFixture, RebuildingHidesOpenedCellsAndCollectedGemsAndArmsUncoveredGems) {
  EventLevelConfig config = TwoGemLevel(4);
  EventLevelData level = Level(config, {{0, 1}, {10, 11, 14, 15}});
  board->Set(level);
  // A Ref tests false once its object is destroyed, where the plain reference from Cell(0) would
  // dangle after the rebuild.
  const engine::Ref<BoardCell> oldCell(&Cell(0));
  level.openedCells = {0, 1, 5};
  board->Set(level);
  world.Step();
  EXPECT_FALSE(oldCell) << "the previous board's cells are destroyed";
  for (int n = 0; n < 16; ++n) {
    const bool opened = n == 0 || n == 1 || n == 5;
    EXPECT_EQ(Cell(n).gameObject().activeSelf(), !opened) << "cell " << n;
  }
  EXPECT_TRUE(GemAt(0).boxCollider()->enabled());
  EXPECT_TRUE(GemAt(0).pulsing());
  EXPECT_FALSE(GemAt(1).boxCollider()->enabled()) << "a covered gem lets taps through to its cells";
  EXPECT_FALSE(GemAt(1).pulsing());

  level.AddCollectedGem(0);
  board->Set(level);
  EXPECT_FALSE(GemAt(0).gameObject().activeSelf());
  EXPECT_TRUE(GemAt(1).gameObject().activeSelf());
}

// Through the board camera's ray and the physics world.
TEST_F(MinerBoardFixture, TapsBreakCellsWithAPickaxeAndCollectUncoveredGemsWithout) {
  EventLevelConfig config = TwoGemLevel(4);
  EventLevelData level = Level(config, {{0, 1}, {10, 11, 14, 15}});
  board->Set(level);

  Tap(Cell(0).transform(), 0);
  EXPECT_EQ(notEnough, 1);
  EXPECT_TRUE(cellClicks.empty());
  EXPECT_TRUE(Cell(0).gameObject().activeSelf()) << "a cell without pickaxes stays";

  Tap(Cell(0).transform(), 1);
  ASSERT_EQ(cellClicks, std::vector<int>{0});
  EXPECT_FALSE(Cell(0).gameObject().activeSelf());
  engine::GameObject* fx = engine::GameObject::Find("MinerCellDestroyFx(Clone)");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform().position().x, Cell(0).transform().position().x, 1e-5f);
  EXPECT_EQ(Sounds(), std::vector<std::string>{MinerBoard::kCellDestroySound});
  // The click has hidden the cell, but the level does not know it yet. The opened cell has to be
  // added and UpdateUI called before the board can arm a gem that has become uncovered.
  level.AddOpenedCell(0);
  board->UpdateUI(level);

  // Cell 1 still covers the gem: through the open cell 0 the ray meets nothing.
  Tap(Cell(0).transform(), 1);
  EXPECT_EQ(cellClicks, std::vector<int>{0});
  EXPECT_TRUE(gemClicks.empty());

  Tap(Cell(1).transform(), 1);
  level.AddOpenedCell(1);
  board->UpdateUI(level);
  ASSERT_TRUE(GemAt(0).boxCollider()->enabled());
  // Zero pickaxes on purpose: collecting an uncovered gem needs none, and notEnough, checked
  // below, stays at 1 from the first tap.
  Tap(GemAt(0).transform(), 0);
  EXPECT_EQ(gemClicks, std::vector<int>{0});
  EXPECT_FALSE(GemAt(0).gameObject().activeSelf());
  EXPECT_NE(engine::GameObject::Find("MinerGemCollectFx(Clone)"), nullptr);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), MinerBoard::kGemCollectSound), sounds.end());
  EXPECT_EQ(notEnough, 1);

  world.Step();
  board->ClickOnBoard(0, 0, 5);  // the picture's corner, off the board
  EXPECT_EQ(cellClicks, (std::vector<int>{0, 1}));
  EXPECT_EQ(gemClicks.size(), 1u);

  // The extra 0.1 carries the clock past the end of the latest effect, the one started by the gem
  // tap.
  world.RunFor(MinerBoard::kEffectSeconds + 0.1);
  EXPECT_EQ(engine::GameObject::Find("MinerCellDestroyFx(Clone)"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("MinerGemCollectFx(Clone)"), nullptr);
}

TEST_F(MinerBoardFixture, TheBoardNeverShowsInTheMainViewAndItsCameraIsNotMain) {
  EventLevelConfig config = miner_fixture::Level(4, {});
  board->Set(Level(config, {}));
  // Made after the board and left on the layer it is created with. The board camera must neither
  // be taken for the main one nor see that layer, while the board's cells sit on a layer it does
  // see.
  auto& main = engine::GameObject::Create("main");
  main.set_tag("MainCamera");
  main.AddComponent<engine::Camera>();
  engine::Camera* camera = board->camera();
  EXPECT_NE(engine::Camera::main(), camera);
  EXPECT_FALSE(main.GetComponent<engine::Camera>()->targetTexture());
  ASSERT_TRUE(camera->targetTexture());
  EXPECT_EQ(camera->targetTexture()->name, MinerBoard::kTexture);
  EXPECT_TRUE(camera->Sees(Cell(0).gameObject().layer()));
  EXPECT_FALSE(camera->Sees(main.layer()));
}

TEST_F(MinerBoardFixture, ThePulseStartsOnceAndSwellsToATenthMore) {
  EventLevelConfig config = TwoGemLevel(4);
  board->Set(Level(config, {{0, 1}, {10, 11, 14, 15}}));
  BoardGem& gem = GemAt(1);
  const std::size_t before = engine::TweenManager::Get().playingCount();
  gem.EnableForCollecting();
  gem.EnableForCollecting();
  EXPECT_EQ(engine::TweenManager::Get().playingCount(), before + 1);
  world.RunFor(BoardGem::kPulseSeconds);
  EXPECT_NEAR(gem.model()->localScale().x, BoardGem::kPulseScale, 0.01f);
  // Two more periods take the model down and up again, so the check lands on the peak; after a
  // single one it would be at the low end.
  world.RunFor(BoardGem::kPulseSeconds * 2);
  EXPECT_NEAR(gem.model()->localScale().x, BoardGem::kPulseScale, 0.01f) << "it keeps pulsing";
}

// A picture of the board camera's texture, 256 x 128 on the screen at (100, 50).
struct BoardScreenFixture : MinerBoardFixture {
  BoardScreen* screen = nullptr;
  std::vector<std::pair<int, int>> clicks;
  engine::Vector3 positionDuringClick{-1};

  BoardScreenFixture() {
    auto& go = engine::GameObject::Create<engine::RectTransform>("board");
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    // With anchors and pivot at 0 the position is the lower left corner, so the picture spans x
    // 100 to 356 and y 50 to 178.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0, 0});
    rect.SetSizeWithCurrentAnchors(0, 256);
    rect.SetSizeWithCurrentAnchors(1, 128);
    rect.set_position({100, 50, 0});
    go.AddComponent<engine::RawImage>().set_texture(MinerBoard::kTexture);
    screen = &go.AddComponent<BoardScreen>();
    EXPECT_TRUE(engine::WidgetTable::Of<BoardScreen>().Bind(*screen, go.transform()).empty());
    // The last click position is read inside the callback, which shows that the screen stores it
    // before it calls out.
    screen->onBoardClick = [this](int x, int y) {
      clicks.emplace_back(x, y);
      positionDuringClick = screen->GetLastClickPosition();
    };
  }

  void Click(engine::Vector2 at) {
    engine::PointerEventData data;
    data.position = at;
    screen->OnPointerClick(data);
  }
};

TEST_F(BoardScreenFixture, AClickMapsOntoTheTexturesPixels) {
  // The texture is 512 x 512: the picture shows it at half width and a quarter height.
  Click({100, 50});
  Click({100 + 128, 50 + 64});
  Click({100 + 256, 50 + 128});
  // Offsets scale by 512 / 256 = 2 across and 512 / 128 = 4 up, so (128, 64) becomes (256, 256).
  // The far edge would give 512, one past the texture, and is held to 511.
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 0}, {256, 256}, {511, 511}}));
  EXPECT_EQ(positionDuringClick, engine::Vector3(356, 178, 0)) << "the click being handled";

  // One unit left of the picture, then one unit above its top edge at 178: neither reaches the
  // callback or replaces the stored position.
  Click({99, 60});
  Click({150, 179});
  EXPECT_EQ(clicks.size(), 3u) << "outside the picture";
  EXPECT_EQ(screen->GetLastClickPosition(), engine::Vector3(356, 178, 0));
}

TEST_F(BoardScreenFixture, APictureWhoseCameraIsOffTakesNoClicks) {
  board->Hide();
  // This point lies inside the picture, so only the hidden board can keep the click from being
  // reported.
  Click({200, 100});
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
