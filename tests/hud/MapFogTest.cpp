#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/hud/map/Map.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

// The run level's picture map in adventure mode, past the tutorial, the own hero standing in it.
struct MapFog : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    map = hud::Map::Get();
    ASSERT_TRUE(map);
    fog = map->fog();
    ASSERT_TRUE(fog);
  }
  engine::Image& FogImage() const { return *fog->gameObject().GetComponent<engine::Image>(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  hud::Map* map = nullptr;
  effects::FogOfWar* fog = nullptr;
};

// The map sets the fog up from its world's data, lays it over the picture laid under the built
// plan, and clears it round the hero's mark.
TEST_F(MapFog, TheMapSetsUpItsWorldsFogAndClearsItRoundTheHero) {
  const core::WorldsData::MapData& data =
      core::WorldsData::Get().worlds[static_cast<std::size_t>(core::WorldsData::GetCurrentWorldNumber())].mapData;
  ASSERT_TRUE(fog->prepared());
  EXPECT_EQ(fog->source(), data.fogTexture);
  EXPECT_EQ(FogImage().sprite(), fog->liveName());
  // Once the picture is laid under the built plan, the fog lies centred on it, as wide as its longer side.
  world.RunFor(1.0);
  const engine::Transform& picture = map->transform().Find("MapButton/Mask/Content/MapImage")->gameObject().transform();
  const engine::Vector2 size =
      picture.gameObject().GetComponent<engine::Image>()->rectTransform().sizeDelta() * picture.localScale().x;
  const float shown = FogImage().rectTransform().sizeDelta().x * fog->transform().localScale().x;
  EXPECT_NEAR(shown, std::max(size.x, size.y), 0.5f);
  EXPECT_NEAR(fog->transform().localPosition().x, picture.localPosition().x, 1e-3f);
  EXPECT_NEAR(fog->transform().localPosition().y, picture.localPosition().y, 1e-3f);
  ASSERT_LT(fog->scale(), 0.0f);
  // The hero stands inside the fog and the fog is clear round it.
  const std::optional<std::pair<int, int>> mark = fog->MarkPoint();
  ASSERT_TRUE(mark);
  ASSERT_TRUE(mark->first >= 0 && mark->first < fog->texture()->width && mark->second >= 0 &&
              mark->second < fog->texture()->height)
      << mark->first << "," << mark->second;
  EXPECT_EQ(fog->AlphaAt(mark->first, mark->second), 0.0f);
  // Untouched past the circle, on whichever side the texture goes on; the walk that clears more is
  // the two-client run's.
  const int reach = 3 * fog->radius() / 2;
  const int beyond = mark->first + reach < fog->texture()->width ? mark->first + reach : mark->first - reach;
  ASSERT_GE(beyond, 0);
  EXPECT_EQ(fog->AlphaAt(beyond, mark->second), 1.0f);
}

// The full map stands over the rest of the HUD, centred on the picture laid under the built plan,
// its fog black; back in the corner the map takes its place among the HUD's panels again and the
// fog shows nothing.
TEST_F(MapFog, TheFullMapStandsOverTheHudCentredOnItsPicture) {
  world.RunFor(1.0);
  EXPECT_FALSE(map->isFullMap());
  EXPECT_EQ(FogImage().color().a, 0.0f);
  engine::Transform& holder = *map->transform().parent();
  const int place = holder.GetSiblingIndex();
  ASSERT_LT(place, holder.parent()->childCount() - 1) << "panels come after the map's holder";
  map->ShowMap();
  world.Step();
  EXPECT_EQ(holder.GetSiblingIndex(), holder.parent()->childCount() - 1);
  const engine::Vector3 picture = map->transform().Find("MapButton/Mask/Content/MapImage")->position();
  EXPECT_NEAR(picture.x, map->transform().position().x, 1.0f);
  EXPECT_NEAR(picture.y, map->transform().position().y, 1.0f);
  EXPECT_EQ(FogImage().color().r, 0.0f);
  EXPECT_EQ(FogImage().color().a, 1.0f);
  map->ShowMiniMap();
  EXPECT_EQ(holder.GetSiblingIndex(), place);
  EXPECT_EQ(FogImage().color().a, 0.0f);
}

// A map built from rooms: five rooms along the map's width and two across give the fog its own scale.
TEST_F(MapFog, AFiveByTwoRoomMapGivesTheFogItsOwnScale) {
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 2; ++c) {
      map->AddDungeonChunk(-hud::Map::kChunkSize * static_cast<float>(r), hud::Map::kChunkSize * static_cast<float>(c),
                           "MapChunkN", "MapChunkFog", engine::Quaternion(1, 0, 0, 0));
    }
  }
  map->SetMapCentralPositionAndSetScale();
  EXPECT_FLOAT_EQ(fog->scale(), -0.31f);
  EXPECT_EQ(fog->xOffset(), 305 / 2) << "half the built picture's 305 pixels";
  EXPECT_EQ(fog->yOffset(), -(122 / 2));
}

// The scene's end writes the world's fog; the continue-play panel reads that same file.
TEST_F(MapFog, TheSceneEndWritesTheFileTheContinuePlayPanelReads) {
  const std::optional<std::pair<int, int>> mark = fog->MarkPoint();
  ASSERT_TRUE(mark);
  const std::string source = fog->source();
  engine::Destroy(fog->gameObject());
  world.Step();
  const std::optional<engine::Picture> preview = hud::ContinuePlayPanel::GetFogTexture(source);
  ASSERT_TRUE(preview);
  ASSERT_EQ(preview->width, 320 + 4);
  // Framed one pixel in; the picture's rows run from the top, the fog's from the bottom.
  const int row = preview->height - 4 - mark->second;
  const int far = mark->first + 60 < 316 ? mark->first + 60 : mark->first - 60;
  EXPECT_EQ(preview->At(mark->first + 1, row)[3], 0) << "cleared round the hero";
  EXPECT_EQ(preview->At(far + 1, row)[3], 255) << "untouched beyond the circle";
}

}  // namespace
