/*
 * Checks what the loading screen displays for each game mode, party and room state, and when the
 * scene fader puts it up and takes it down. The LoadingScreen fixture loads the saved progress,
 * sets adventure mode and makes the panel; a test then sets the mode or party and calls one of the
 * Show methods. The mode, party and progress have to be set before that call, because the checks
 * follow it directly, mostly without a frame in between. Room and fader tests run the world
 * instead, since those changes happen over time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/SceneChanger.h"
#include "src/social/GroupController.h"
#include "src/ui/menu/LoadingArt.h"
#include "src/ui/menu/LoadingPanel.h"
#include "src/ui/menu/LoadingPanelController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::GameModeType;
using ui::LoadingPanelController;

struct LoadingScreen {
  // The default progress is world 2, level 2, which the picture and world name checks rely on. The
  // mode is set here so that a test which does not choose one starts in adventure.
  explicit LoadingScreen(engine::Json prefs = {{"WorldNumber", 2}, {"CurrentLevelNumber", 2}}) {
    testing_support::LoadStore("account", std::move(prefs));
    run::GameModeController::set_gameMode(GameModeType::adventure);
    screen = &testing_support::InstantiatePanel<LoadingPanelController>("LoadingPanel");
    world.Step();
  }
  bool Shown(const char* path) const { return screen->transform().Find(path)->gameObject().activeSelf(); }
  bool TipShown() const { return Shown("tip"); }
  // Offline mode is set before the room is created, so no server is needed. The assertion returns
  // from this helper alone, so after a failure the calling test still runs on.
  void EnterRoom() {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    ASSERT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
  }
  // Two party members, on the normal worlds given.
  static void Party(int firstWorld, int secondWorld) {
    social::GroupController::SetGroup(true, {"account", "friend"});
    social::GroupController::UpdatePlayerMaps("account", firstWorld, 0);
    social::GroupController::UpdatePlayerMaps("friend", secondWorld, 0);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  LoadingPanelController* screen = nullptr;
};

TEST(LoadingScreen, ConnectingTurnsIntoLoadingOnceInARoom) {
  LoadingScreen f;
  ui::LoadingPanel& panel = *f.screen->loadingPanel();
  f.screen->ShowConnectionScreen();
  // The connecting state is checked after a frame outside a room, so it has to last and not just
  // be set by the call.
  f.world.Step();
  EXPECT_TRUE(panel.isConnectingShown());
  EXPECT_FALSE(panel.isLoadingShown());
  f.EnterRoom();
  // The switch to loading comes from the screen noticing the room on a later frame; no Show method
  // is called for it.
  f.world.Step();
  EXPECT_TRUE(panel.isLoadingShown());
  EXPECT_FALSE(panel.isConnectingShown());

  // Already in a room: the loading state at once, and nothing waits for a room after it.
  f.screen->ShowConnectionScreen();
  EXPECT_TRUE(panel.isLoadingShown());
  // Leaving the room is the probe: a screen still following the room state could fall back to
  // connecting during this half second.
  realtime::RealtimeClient::Get().LeaveRoom();
  f.world.RunFor(0.5);
  EXPECT_TRUE(panel.isLoadingShown());
  EXPECT_FALSE(panel.isConnectingShown());
}

// The tip's earlier state is chosen to be the opposite of the result in both adventure cases, so
// those prove that it is decided anew. In time mode worlds 1 and 2 would call for the tip, yet it
// stays hidden if it was hidden before.
TEST(LoadingScreen, ThePartyTipShowsForMixedWorldsInAdventureAndStaysAsItWasInOtherModes) {
  struct Case {
    const char* name;
    int secondWorld;
    bool shownBefore;  // by the screen before
    GameModeType mode;
    bool shown;
  };
  const Case cases[] = {
      {"adventure, worlds 1 and 2", 2, false, GameModeType::adventure, true},
      {"adventure, one world", 1, true, GameModeType::adventure, false},
      {"time mode keeps it shown", 2, true, GameModeType::time, true},
      {"time mode keeps it hidden", 2, false, GameModeType::time, false},
  };
  for (const Case& c : cases) {
    LoadingScreen f;
    if (c.shownBefore) f.screen->ShowGroupTip();
    LoadingScreen::Party(1, c.secondWorld);
    run::GameModeController::set_gameMode(c.mode);
    f.screen->ShowConnectionScreen();
    EXPECT_EQ(f.TipShown(), c.shown) << c.name;
    if (c.shown) {
      // The tip's text has to contain the colour tag, and an empty "<>" must not remain in it.
      EXPECT_NE(f.screen->tip()->text().find("<color=#FFF004FF>"), std::string::npos) << f.screen->tip()->text();
      EXPECT_EQ(f.screen->tip()->text().find("<>"), std::string::npos) << c.name;
    }
  }
}

TEST(LoadingScreen, EachModeShowsItsArtNameAndCaption) {
  using Art = const ui::LoadingArt&;
  struct Case {
    const char* name;
    GameModeType mode;
    bool training;
    // Functions instead of strings, because the art and the worlds are read after the case's
    // fixture has loaded its data, not while the table is built.
    std::string (*image)(Art);
    std::string (*nameTerm)(Art);  // empty: the name hidden
    const char* caption;           // the one caption shown; null for none
  };
  // Ignores the art and takes the name from the world data at index 2, matching the fixture's
  // saved WorldNumber.
  const auto world2 = [](Art) { return core::WorldsData::Get().worlds[2].worldName; };
  const Case cases[] = {
      {"world 2 in adventure: its levels' picture", GameModeType::adventure, false, [](Art) { return std::string("Fungal"); },
       world2, "captions/levelModeAdventureText"},
      {"hard", GameModeType::hard, false, [](Art) { return std::string("Fungal"); }, world2, "captions/levelModeHardText"},
      {"training in hard mode", GameModeType::hard, true, [](Art a) { return a.training; },
       [](Art) { return std::string("tkTrainingZone"); }, nullptr},
      {"time", GameModeType::time, false, [](Art a) { return a.time; }, [](Art a) { return a.timeMapName; },
       "captions/levelModeTimeText"},
      {"survival", GameModeType::survival, false, [](Art a) { return a.survival; }, [](Art a) { return a.survivalMapName; },
       "captions/levelModeSurvivalText"},
      {"trials", GameModeType::trials, false, [](Art a) { return a.trials; }, [](Art a) { return a.trialsMapName; },
       "captions/levelModeTrialsText"},
      {"expedition", GameModeType::expedition, false, [](Art a) { return a.expedition; }, [](Art) { return std::string(); },
       nullptr},
  };
  // Lists the captions used in the table, so each case also checks that the others are hidden.
  const char* captions[] = {"captions/levelModeAdventureText", "captions/levelModeHardText",
                            "captions/levelModeTimeText", "captions/levelModeSurvivalText",
                            "captions/levelModeTrialsText"};
  for (const Case& c : cases) {
    LoadingScreen f;
    const ui::LoadingArt& art = ui::LoadingArt::Get();
    // Written as 0 too, so the training case does not leave its setting on for the cases after it.
    engine::DeviceSettings::SetInt("IsTraining", c.training ? 1 : 0);
    // The tip is put up and the party is on mixed worlds, so in the training case it can be hidden
    // only by the training rule.
    f.screen->ShowGroupTip();
    LoadingScreen::Party(1, 2);
    run::GameModeController::set_gameMode(c.mode);
    f.screen->ShowConnectionScreen();
    EXPECT_EQ(f.screen->loadingImage()->sprite(), c.image(art)) << c.name;
    EXPECT_TRUE(f.Shown("loadingImage")) << c.name;
    const std::string term = c.nameTerm(art);
    // An empty term means the name is hidden, as for an expedition, which shows its own level
    // label instead.
    EXPECT_EQ(f.Shown("levelName"), !term.empty()) << c.name;
    if (!term.empty()) {
      EXPECT_EQ(f.screen->levelName()->text(), engine::Localization::Translate(term)) << c.name;
    }
    for (const char* caption : captions) {
      EXPECT_EQ(f.Shown(caption), c.caption && std::string(caption) == c.caption) << c.name << ": " << caption;
    }
    // Training overrides the mode: the hard training case shows the training picture and name,
    // with no caption.
    EXPECT_EQ(f.Shown("expedition/expeditionLevel"), c.mode == GameModeType::expedition && !c.training) << c.name;
    if (c.training) {
      EXPECT_FALSE(f.TipShown()) << c.name;
    }
  }
}

// A trial being started shows its map's theme picture and name.
TEST(LoadingScreen, ATrialShowsItsMapsThemeAndName) {
  LoadingScreen f;
  auto& trials = engine::GameObject::Create("Trials").AddComponent<modes::TrialsModeController>();
  // The maps have to exist before one is selected, and the selection has to be made before the
  // screen is shown.
  trials.GenerateMaps();
  trials.SelectMap(modes::MapDifficult::hard);
  run::GameModeController::set_gameMode(GameModeType::trials);
  f.screen->ShowConnectionScreen();
  EXPECT_EQ(f.screen->loadingImage()->sprite(), trials.hardMap().loadingImage);
  // Guards the check above: if the map's picture were the same as the general trials one, that
  // check could not tell them apart.
  EXPECT_NE(trials.hardMap().loadingImage, ui::LoadingArt::Get().trials);
  EXPECT_EQ(f.screen->levelName()->text(), engine::Localization::Translate(trials.hardMap().mapName));
  EXPECT_TRUE(f.Shown("captions/levelModeTrialsText"));
}

TEST(LoadingScreen, AnExpeditionCountsItsLevelAndStageFromOne) {
  // Saved numbers count from zero and the labels from one, so 1 reads "Expedition 2" and 0 reads
  // "Stage 1". Each label has a Bg twin that must carry the same text.
  LoadingScreen f({{"ExpeditionNumber", 1}, {"ExpeditionDungeonNumber", 0}});
  run::GameModeController::set_gameMode(GameModeType::expedition);
  f.screen->ShowConnectionScreen();
  for (const char* path : {"expedition/expeditionLevel", "expedition/expeditionLevelBg"}) {
    EXPECT_EQ(f.screen->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text(), "Expedition 2") << path;
  }
  for (const char* path : {"expedition/expeditionStage", "expedition/expeditionStageBg"}) {
    EXPECT_EQ(f.screen->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text(), "Stage 1") << path;
  }
}

TEST(LoadingScreen, TheLoadingStateHidesTheTipAndHideLeavesNothingShown) {
  LoadingScreen f;
  LoadingScreen::Party(1, 2);
  f.screen->ShowConnectionScreen();
  f.screen->SetActive(true);
  f.screen->ShowTutorScreen();
  // The tip must be up at this point, or its absence after ShowLoadingScreen would prove nothing.
  ASSERT_TRUE(f.TipShown());
  EXPECT_EQ(f.screen->loadingImageBg()->sprite(), core::WorldsData::Get().worlds[2].loadingBgPath);
  f.screen->ShowLoadingScreen();
  EXPECT_FALSE(f.TipShown());
  EXPECT_TRUE(f.screen->loadingPanel()->isLoadingShown());
  f.screen->Hide();
  EXPECT_FALSE(f.screen->AnyShown());
}

// The fader puts the screen up under its cover on a scene change and takes it down when the new
// scene is revealed.
TEST(LoadingScreen, TheFaderShowsItWhileTheSceneChangesAndHidesItOnReveal) {
  LoadingScreen f;
  auto& fader = testing_support::InstantiatePanel<run::SceneChanger>("SceneFader");
  f.world.Step();
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  // After one second the fader is still closing, and the loading screen must not appear before the
  // scene is covered.
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.screen->AnyShown()) << "still covering";
  // The fader stops running once the cover is complete, and by then the screen is up beneath it.
  ASSERT_TRUE(f.world.RunUntil([&] { return !fader.isRun(); }, 5.0));
  EXPECT_TRUE(f.screen->loadingPanel()->isLoadingShown());
  EXPECT_TRUE(f.Shown("loadingBgPanel"));
  fader.EndLoadScreen();
  // The wait ends as soon as nothing is shown, so the check after it sees the fader at that
  // moment, still running.
  ASSERT_TRUE(f.world.RunUntil([&] { return !f.screen->AnyShown(); }, 3.0));
  EXPECT_TRUE(fader.isRun()) << "taken down under the cover, before the reveal";
}

}  // namespace
