/*
 * Runs the menu panel that offers an interrupted run again. The fixture loads a store and
 * subscribes two counters, a test writes the save through LevelProgressSave, and Open then creates
 * the panel, so whatever the panel should find has to be stored before Open. Results are read from
 * the panel's widgets, the stored progress and the counters, one for the menu's release and one
 * for the run's restart. Two tests create no panel and call its static functions directly.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/Gold.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::ContinuePlayPanel;
using run::LevelProgressSave;

// The main menu's client with its account loaded and an adventure run saved or not.
struct ContinuePlay : ::testing::Test {
  // The members are built in declaration order before this body runs, so the client's scope is
  // already entered when the store loads. The 30.00 progress on level 0 is the base of the sums in
  // the tests.
  ContinuePlay() {
    testing_support::LoadStore("a", {{"AccountLevel", 0}, {"AccountProgressValue", "30.00"}});
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    subs.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &ContinuePlay::OnChecked);
    subs.Add<hud::OnRetryStartGameClickedEvent>(this, &ContinuePlay::OnRetry);
  }
  void OnChecked() { ++checked; }
  void OnRetry() { ++retries; }
  // Lets a tenth of a second pass after creation, so the checks see the state the panel settles
  // in.
  ContinuePlayPanel& Open() {
    ContinuePlayPanel& panel = testing_support::InstantiatePanel<ContinuePlayPanel>("ContinuePlayPanel");
    world.RunFor(0.1);
    return panel;
  }

  testing_support::TestWorld world;
  // Has to stay below world: it enters a client of that world and is destroyed before it.
  engine::ContextScope scope{world.client(0)};
  core::Subscriptions subs;
  int checked = 0;
  int retries = 0;
};

// Level 0 needs 90 and holds 30, so 60 of the 95 tokens fill it and the remaining 35 become the
// progress of level 1.
TEST_F(ContinuePlay, GivingUpNinetyFiveTokensAtThirtyOfNinetyRaisesTheLevelAndStoresThirtyFive) {
  core::AccountLevelData levels;
  levels.list.push_back({90, {}});
  levels.list.push_back({150, {}});
  levels.list.push_back({200, {}});
  // The reward sits at the index of the level reached, 1, not at that of the level just filled.
  levels.list[1].reward.gold = 7;
  ContinuePlayPanel::CreditAccountExperience(95, levels);
  EXPECT_EQ(backend::AccountLevel::GetCurLevel(), 1);
  EXPECT_FLOAT_EQ(backend::AccountLevel::GetCurProgress(), 35.0f);
  EXPECT_EQ(shop::Gold::GetLevelGold(), 7) << "the reached level's reward";
  // Level 1 needs 150, so 35 + 2 = 37 stays inside it and no second reward is due.
  ContinuePlayPanel::CreditAccountExperience(2, levels);
  EXPECT_FLOAT_EQ(backend::AccountLevel::GetCurProgress(), 37.0f) << "a short last step adds only what is left";
}

TEST_F(ContinuePlay, AFogPictureGetsATransparentFrameOfThreePixels) {
  // Every byte is 200, alpha included, so an alpha of 0 in the result can only come from the
  // frame.
  std::vector<unsigned char> pixels(100 * 60 * 4, 200);
  const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / "lvl 3 fog.png";
  ASSERT_TRUE(stbi_write_png(file.string().c_str(), 100, 60, 4, pixels.data(), 100 * 4));
  const std::optional<engine::Picture> fog = ContinuePlayPanel::GetFogTexture("lvl 3 fog");
  ASSERT_TRUE(fog);
  // The result is 4 larger each way, while the frame is 3 wide: source pixel (x, y) lands at (x +
  // 1, y + 1), so the frame also covers the source's first two columns and rows. Columns 3 to 100
  // of 104 stay visible.
  EXPECT_EQ(fog->width, 104);
  EXPECT_EQ(fog->height, 64);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 50}, {50, 2}, {101, 30}, {30, 61}, {103, 63}}) {
    EXPECT_EQ(fog->At(x, y)[3], 0) << "frame pixel " << x << "," << y;
  }
  EXPECT_EQ(fog->At(3, 3)[3], 200);
  EXPECT_EQ(fog->At(100, 60)[0], 200) << "the picture's last pixel, one in";
  EXPECT_FALSE(ContinuePlayPanel::GetFogTexture("lvl 4 fog")) << "no picture, no fog";
}

// The panel previews the fog file the level map keeps for the save's world.
TEST_F(ContinuePlay, ThePanelShowsTheFogTheLevelMapKeptForTheWorld) {
  const std::string source = core::WorldsData::Get().worlds[0].mapData.fogTexture;
  engine::Picture kept = engine::Picture::Blank(40, 30);
  // One marked pixel shows where the picture ends up: (5, 6) must be found at (6, 7) of the 44 x
  // 34 result.
  kept.At(5, 6)[3] = 255;
  ASSERT_TRUE(kept.WritePng(effects::FogOfWar::GetPath(source)));
  LevelProgressSave::SaveHeroLevel(2);
  ContinuePlayPanel& panel = Open();
  ASSERT_TRUE(panel.isShown());
  EXPECT_TRUE(panel.fog()->gameObject().activeSelf());
  EXPECT_EQ(panel.fog()->sprite(), ContinuePlayPanel::kFogLiveName);
  const engine::LiveTextures::Entry* live = engine::LiveTextures::Find(ContinuePlayPanel::kFogLiveName);
  ASSERT_NE(live, nullptr);
  // Compares pointers: the image must draw the very picture the panel holds, not an equal copy.
  ASSERT_EQ(live->picture, panel.fogPicture());
  EXPECT_EQ(live->picture->width, 44);
  EXPECT_EQ(live->picture->At(6, 7)[3], 255) << "the kept pixel, one in";
}

// With nothing to offer, the panel reports the check as done by itself; without that event the
// menu would go on waiting.
TEST_F(ContinuePlay, NoSaveReleasesTheMenuOnceWithoutShowing) {
  ContinuePlayPanel& panel = Open();
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(checked, 1);
}

// Such a run cannot be resumed, so opening the panel also discards the save besides releasing the
// menu.
TEST_F(ContinuePlay, AHeroDeadWithItsReviveSpentIsNeverOffered) {
  LevelProgressSave::SaveHeroLevel(4);
  LevelProgressSave::SaveDeadState(true);
  LevelProgressSave::SetIsRevived(true);
  ContinuePlayPanel& panel = Open();
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(LevelProgressSave::IsSaveExists());
}

TEST_F(ContinuePlay, AHeroDeadWithItsReviveLeftIsOfferedAliveWithoutARevive) {
  LevelProgressSave::SaveHeroLevel(4);
  LevelProgressSave::SaveHeroExperience(120, "0.4");
  // The stored health of -1 must not reach the screen: the revived hero is shown with the full 450
  // and a full bar.
  LevelProgressSave::SaveHealth(-1, 450);
  LevelProgressSave::SaveDeadState(true);
  ContinuePlayPanel& panel = Open();
  ASSERT_TRUE(panel.isShown());
  EXPECT_EQ(checked, 0) << "the menu waits for the answer";
  // Opening alone has already rewritten both states, before any answer is given.
  EXPECT_EQ(LevelProgressSave::GetDeadState(), 0);
  EXPECT_EQ(LevelProgressSave::GetReviveState(), 0) << "the revive is spent";
  EXPECT_EQ(panel.hp()->text(), engine::Localization::Translate("HP ") + "450");
  EXPECT_FLOAT_EQ(panel.hpBar()->fillAmount(), 1.0f);
  EXPECT_EQ(panel.level()->text(), engine::Localization::Translate("tkLvl") + " 4");
  EXPECT_FLOAT_EQ(panel.expBar()->fillAmount(), 0.4f);
  EXPECT_FALSE(panel.fog()->gameObject().activeSelf()) << "no fog picture on disk";
  panel.OnApplyClick();
  world.RunFor(0.1);
  EXPECT_TRUE(ContinuePlayPanel::IsContinueGame());
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(checked, 0) << "resuming leaves the menu without the check-done event";
}

TEST_F(ContinuePlay, GivingUpCreditsTheTokensDiscardsTheSaveAndReleasesTheMenuOnce) {
  LevelProgressSave::SaveHeroLevel(2);
  engine::DeviceSettings::SetInt("SimpleTokensGetted", 20);
  ContinuePlayPanel& panel = Open();
  ASSERT_TRUE(panel.isShown());
  // The account gets its experience and the save goes, but the token counter in the device
  // settings is left as it was.
  panel.OnCancelClick();
  world.RunFor(0.1);
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(LevelProgressSave::IsSaveExists());
  EXPECT_FALSE(ContinuePlayPanel::IsContinueGame());
  EXPECT_GT(backend::AccountLevel::GetCurProgress(), 30.0f);
  EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 20) << "kept for the battle pass";
}

}  // namespace
