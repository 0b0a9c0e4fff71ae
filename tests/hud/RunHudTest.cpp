#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/AtlasEvents.h"
#include "src/hud/GuildLevelPanel.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/LeaveRunPanel.h"
#include "src/hud/LevelPanel.h"
#include "src/hud/MessagePanel.h"
#include "src/hud/MessagePanelWindowGamepadController.h"
#include "src/hud/MobHealthBar.h"
#include "src/mobs/MobType.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/hud/PausePanel.h"
#include "src/hud/PausePanelEvents.h"
#include "src/hud/PerkSlot.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/player/hero/Experience.h"
#include "src/scenes/GameScenes.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/widgets/PopupAnimation.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::PausePanel;

// A run level with its hero, in an offline room, with the tutorial passed.
struct RunHud : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    pause = engine::FindObjectOfType<PausePanel>();
    leave = engine::FindObjectOfType<hud::LeaveRunPanel>();
    hud = engine::FindObjectOfType<hud::HUDManager>();
    ASSERT_TRUE(pause && leave && hud);
    subs.Add<hud::OnLeaveGameEvent>(this, &RunHud::OnLeave);
    subs.Add<hud::OnPausePanelShowEvent>(this, &RunHud::OnShow);
  }
  void OnLeave(const realtime::RoomPlayer* const&) { ++leaves; }
  void OnShow() { ++shows; }

  void Click(engine::Component& panel, const std::string& path) {
    panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  static bool InPause() {
    return net::PhotonPlayerExtensions::Get<bool>(realtime::RealtimeClient::Get().localPlayer(),
                                                  net::PlayerProperty::isInPause);
  }
  bool NoPerksTextShown() const { return pause->transform().Find("Window/HaventPerksText")->gameObject().activeSelf(); }
  static void ApplyPerk(const std::string& icon, const std::string& description) {
    core::GlobalEventManager::Get().GetEvent<perks::PerkApplyEvent>().Publish({"name", description, icon, true});
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  PausePanel* pause = nullptr;
  hud::LeaveRunPanel* leave = nullptr;
  hud::HUDManager* hud = nullptr;
  core::Subscriptions subs;
  int leaves = 0;
  int shows = 0;
};

// In a fight the pause button only tells why; a training game pauses anyway.
TEST_F(RunHud, PauseIsRefusedInAFightOutsideTraining) {
  struct Case {
    const char* name;
    bool training;
    bool inFight;
    bool opens;
  };
  for (const Case& c : {Case{"in a fight", false, true, false}, Case{"training, in a fight", true, true, true},
                        Case{"out of a fight", false, false, true}}) {
    engine::DeviceSettings::SetInt("IsTraining", c.training ? 1 : 0);
    run::GameManager::Get().ChangeBattleStateRPC(c.inFight);
    Click(*pause, "PauseButton");
    const engine::Transform* tooltip = pause->transform().Find("InBattleTooltip");
    EXPECT_EQ(pause->isShown(), c.opens) << c.name;
    EXPECT_EQ(tooltip->localScale().x > 0, !c.opens) << c.name << ": the in-battle pop-up";
    EXPECT_EQ(hud->windowsOpenCount(), c.opens ? 1 : 0) << c.name;
    EXPECT_EQ(InPause(), c.opens) << c.name;
    pause->Hide();
    ui::PopupAnimation::StopCurrentAnimation();
  }
  EXPECT_EQ(shows, 2);
}

// Paused, the own hero is out of reach and the others see the player paused; closing gives both back.
TEST_F(RunHud, PauseMarksTheHeroAndThePlayerUntilClosed) {
  player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth();
  ASSERT_NE(health, nullptr);
  Click(*pause, "PauseButton");
  ASSERT_TRUE(pause->isShown());
  EXPECT_TRUE(InPause());
  EXPECT_TRUE(health->isImmortal());
  EXPECT_TRUE(health->isDead());
  EXPECT_EQ(hud->windowsOpenCount(), 1);

  Click(*pause, "Window/PlayButton");
  EXPECT_FALSE(pause->isShown());
  EXPECT_FALSE(InPause());
  EXPECT_FALSE(health->isImmortal());
  EXPECT_FALSE(health->isDead());
  EXPECT_EQ(hud->windowsOpenCount(), 0);
}

// The pause window's options button opens the run's options panel over it; closing the options
// leaves the game paused.
TEST_F(RunHud, OptionsOpenOverThePauseWindow) {
  auto* options = engine::FindObjectOfType<settings::bl_AllOptionsPro>();
  ASSERT_NE(options, nullptr);
  const engine::GameObject& panel = options->transform().Find("SettingsPanel")->gameObject();
  EXPECT_FALSE(panel.activeSelf());
  Click(*pause, "PauseButton");
  Click(*pause, "Window/OptionsButton");
  EXPECT_TRUE(options->isShow());
  EXPECT_TRUE(panel.activeInHierarchy());
  EXPECT_TRUE(pause->isShown());
  Click(*pause, "Window/OptionsButton");
  EXPECT_TRUE(options->isShow()) << "a second press keeps the options open";

  Click(*options, "SettingsPanel/Close");
  world.RunFor(0.5);  // the options fade out before they hide
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(pause->isShown());
  EXPECT_TRUE(InPause());
}

// With no perk the appear ends on the no-perk text; each perk taken gets a slot with its icon and
// description, all shown once the appear has played.
TEST_F(RunHud, ThePauseWindowListsThePerksTakenThisRun) {
  Click(*pause, "PauseButton");
  EXPECT_FALSE(NoPerksTextShown()) << "hidden while the window appears";
  world.RunFor(0.5);
  EXPECT_TRUE(NoPerksTextShown());
  pause->Hide();

  ApplyPerk("IconA", "DescriptionA");
  ApplyPerk("IconB", "DescriptionB");
  ASSERT_EQ(pause->slots().size(), 2u);
  EXPECT_EQ(pause->slots()[0]->GetSprite(), "IconA");
  EXPECT_EQ(pause->slots()[1]->descriptionTerm(), "DescriptionB");
  Click(*pause, "PauseButton");
  world.RunFor(0.5);
  EXPECT_FALSE(NoPerksTextShown());
  for (const engine::Ref<hud::PerkSlot>& slot : pause->slots()) {
    EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(slot->gameObject()), 1.0f);
    EXPECT_NEAR(slot->transform().Find("Content")->localScale().x, 1.0f, 1e-4f);
  }
}

TEST_F(RunHud, TheSoundSwitchSilencesAndRestoresTheSoundEffects) {
  Click(*pause, "PauseButton");
  Click(*pause, "Window/SoundButton/SoundsOffButton");
  EXPECT_EQ(engine::DeviceSettings::GetInt("SFX", 1), 0);
  EXPECT_FLOAT_EQ(engine::AudioManager::Get().Mix("sounds", 1.0f), 0.0f);
  EXPECT_TRUE(pause->transform().Find("Window/SoundButton/SoundsOnButton")->gameObject().activeSelf());
  EXPECT_FALSE(pause->transform().Find("Window/SoundButton/SoundsOffButton")->gameObject().activeSelf());
  Click(*pause, "Window/SoundButton/SoundsOnButton");
  EXPECT_EQ(engine::DeviceSettings::GetInt("SFX", 1), 1);
  EXPECT_FLOAT_EQ(engine::AudioManager::Get().Mix("sounds", 1.0f), 1.0f);
}

// The pause window's way out loses the run once; the leave-run panel's yes and a second way out
// find it over.
TEST_F(RunHud, LeavingTwiceEndsTheRunOnce) {
  Click(*pause, "PauseButton");
  pause->Exit();
  EXPECT_FALSE(pause->isShown());
  EXPECT_TRUE(run::GameManager::Get().IsEndGame());
  EXPECT_FALSE(run::GameManager::Get().IsWin());
  EXPECT_EQ(leaves, 1);

  pause->Show();
  pause->Exit();
  leave->Open();
  leave->OnYesButtonClick();
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(run::GameManager::Get().OnLeaveGame()) << "the run is already being left";
}

TEST_F(RunHud, OpeningAndCancellingTheLeavePanelKeepsTheWindowCount) {
  hud->set_windowsOpenCount(1);
  Click(*leave, "OpenButton");
  EXPECT_EQ(hud->windowsOpenCount(), 2) << "counted before it shows";
  world.RunFor(0.5);
  Click(*leave, "Window/Frame/CancelButton");
  world.RunFor(0.5);
  EXPECT_FALSE(leave->isOpen());
  EXPECT_EQ(hud->windowsOpenCount(), 1);
  EXPECT_FALSE(run::GameManager::Get().IsEndGame());
}

// The feed's pad focus counts as a window while it holds the buttons: once, however often either
// side is called, so the count others rely on comes back as it was.
TEST_F(RunHud, TheFeedsPadFocusLeavesTheWindowCountAsItWas) {
  auto* feed = hud::MessagePanel::Get();
  ASSERT_NE(feed, nullptr);
  auto* pad = feed->GetComponent<hud::MessagePanelWindowGamepadController>();
  ASSERT_NE(pad, nullptr);
  engine::Button& ok = engine::GameObject::Create("Ok").AddComponent<engine::Button>();
  engine::Button& reject = engine::GameObject::Create("Reject").AddComponent<engine::Button>();
  hud->set_windowsOpenCount(1);
  pad->Activate(&ok, &reject);
  EXPECT_EQ(hud->windowsOpenCount(), 2);
  EXPECT_EQ(pad->buttonOk(), &ok);
  pad->Activate(&ok, &reject);
  EXPECT_EQ(hud->windowsOpenCount(), 2);
  pad->Deactivate();
  EXPECT_EQ(hud->windowsOpenCount(), 1);
  EXPECT_FALSE(pad->isActive());
  EXPECT_EQ(pad->buttonOk(), nullptr);
  EXPECT_EQ(pad->buttonReject(), nullptr);
  pad->Deactivate();
  EXPECT_EQ(hud->windowsOpenCount(), 1) << "a second close takes no other window's count";
}

// A player who never finished a room; in a room the guild level shows at once.
TEST_F(RunHud, TheTopWaveAndGuildLevelLabels) {
  auto* wave = engine::FindObjectOfType<hud::LevelPanel>();
  auto* guild = engine::FindObjectOfType<hud::GuildLevelPanel>();
  ASSERT_TRUE(wave && guild);
  EXPECT_EQ(wave->transform().Find("RoomNumber")->gameObject().GetComponent<engine::Text>()->text(), "top wave: 0/25");
  EXPECT_EQ(guild->transform().Find("LevelText")->gameObject().GetComponent<engine::Text>()->text(), "1");
}

// The level-up is counted once though both the choice and the hero's window hear it; the window
// opens the choice only after 1.5 s in a row with no mob within 15 units.
TEST_F(RunHud, TheHerosWindowOpensTheLevelUpChoiceOnceNoMobIsNear) {
  auto* stats = hud::HeroStatsWindowController::Get();
  auto* levelUp = engine::FindObjectOfType<perks::LevelUpPanel>();
  ASSERT_NE(stats, nullptr);
  ASSERT_NE(levelUp, nullptr);
  // Carried by the hero, so that it keeps its distance wherever the hero is put.
  engine::Transform& hero = run::GameManager::Get().GetCurrentPlayer()->transform();
  engine::GameObject& mob = engine::GameObject::Create("Mob", &hero);
  mob.set_layer(engine::PhysicsLayers::Mob);
  mob.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(1));
  mob.transform().set_localPosition(engine::Vector3(14, 0, 0));

  core::PlayerLevelUpEventArgs args(2);
  core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
  EXPECT_EQ(levelUp->controller()->levels(), 1);
  world.RunFor(3.0);
  EXPECT_FALSE(stats->IsOpen()) << "a mob 14 units away";
  EXPECT_FALSE(levelUp->isShown());

  mob.transform().set_localPosition(engine::Vector3(16, 0, 0));
  world.RunFor(1.3);
  EXPECT_FALSE(stats->IsOpen()) << "not yet 1.5 s";
  world.RunFor(0.4);
  EXPECT_TRUE(stats->IsOpen());
  EXPECT_TRUE(stats->isPerkPanelOpen());
  EXPECT_TRUE(levelUp->isShown());
  EXPECT_EQ(levelUp->controller()->levels(), 1);
  EXPECT_EQ(hud->windowsOpenCount(), 2);

  // Closing the choice closes the window with it.
  levelUp->Hide();
  EXPECT_FALSE(stats->IsOpen());
  EXPECT_EQ(hud->windowsOpenCount(), 0);
}

// The sprites of a stat row's shown slots, in order.
std::vector<std::string> RowSlots(const hud::HeroStatsWindowController& stats, player::LevelUpStat stat) {
  std::vector<std::string> sprites;
  const engine::Transform& row = stats.row(stat)->transform();
  for (int i = 0; i < row.childCount(); ++i) {
    const engine::GameObject& slot = row.GetChild(i).gameObject();
    if (slot.activeSelf()) sprites.push_back(slot.GetComponent<engine::Image>()->sprite());
  }
  return sprites;
}

// The window's rows and unspent level-ups go to the hero before a scene change and come back when
// the director takes the hero in the next scene: the choice reopens with the button's mark on.
TEST_F(RunHud, TheStatRowsAndUnspentLevelUpsGoWithTheHeroAcrossScenes) {
  auto* stats = hud::HeroStatsWindowController::Get();
  auto* levelUp = engine::FindObjectOfType<perks::LevelUpPanel>();
  ASSERT_TRUE(stats && levelUp);
  engine::GameObject& hero = *run::GameManager::Get().GetCurrentPlayer();
  auto& params = *hero.GetComponent<player::PlayerParams>();
  using player::LevelUpStat;
  const std::vector<std::string> none;

  stats->OnStatApply(LevelUpStat::spellPower, 2, 1);
  stats->OnStatApply(LevelUpStat::speed, 1, 2);  // no row
  EXPECT_EQ(RowSlots(*stats, LevelUpStat::spellPower), (std::vector<std::string>{"StatSlotClosed", "StatSlotOpen", "StatSlotOpen"}));
  for (int i = 0; i < 2; ++i) {
    core::PlayerLevelUpEventArgs args(2 + i);
    core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
  }
  stats->SaveStatsSlots();
  EXPECT_EQ(params.GetStatSlots(), (std::map<LevelUpStat, int>{{LevelUpStat::spellPower, 1}}));
  EXPECT_EQ(params.LoadUnuseLevels(), 2);

  // What the previous scene saved, taken in a fresh window.
  levelUp->controller()->set_levels(0);
  params.SetStatSlots({{LevelUpStat::health, 2}, {LevelUpStat::critChance, 5}});
  run::GameManager::Get().SetPlayer(hero);
  EXPECT_EQ(RowSlots(*stats, LevelUpStat::health), (std::vector<std::string>{"StatSlotClosed", "StatSlotClosed", "StatSlotOpen"}));
  EXPECT_EQ(RowSlots(*stats, LevelUpStat::critChance), (std::vector<std::string>(3, "StatSlotClosed"))) << "beyond the row: full";
  EXPECT_EQ(levelUp->controller()->levels(), 2);
  EXPECT_TRUE(stats->IsOpen());
  EXPECT_TRUE(stats->isPerkPanelOpen());
  EXPECT_TRUE(stats->playerStatsMark()->activeSelf());
  run::GameManager::Get().SetPlayer(hero);
  EXPECT_EQ(levelUp->controller()->levels(), 2) << "taken twice in one scene, counted once";

  // No record: no row comes back, and the level-up not spent still does.
  stats->Hide();
  levelUp->controller()->set_levels(0);
  params.DeleteStatSlots();
  params.SaveUnuseLevels(1);
  run::GameManager::Get().SetPlayer(hero);
  EXPECT_TRUE(stats->statSlots().empty());
  EXPECT_EQ(levelUp->controller()->levels(), 1);
  EXPECT_TRUE(stats->IsOpen());
}

// A count of pending level-ups below 0 (a broken record) counts as none: the window closes
// rather than offering a choice.
TEST_F(RunHud, ANegativeLevelUpCountIsSetToNoneAndClosesTheWindow) {
  auto* stats = hud::HeroStatsWindowController::Get();
  auto* levelUp = engine::FindObjectOfType<perks::LevelUpPanel>();
  ASSERT_TRUE(stats && levelUp);
  levelUp->controller()->set_levels(1);
  stats->OpenPerkspanel();
  ASSERT_TRUE(stats->IsOpen());
  levelUp->controller()->set_levels(-2);
  testing_support::LogLines log;
  stats->ActivateLevelupPanel();
  EXPECT_EQ(levelUp->controller()->levels(), 0);
  EXPECT_FALSE(stats->IsOpen());
  EXPECT_FALSE(levelUp->isShown());
  EXPECT_EQ(hud->windowsOpenCount(), 0);
  EXPECT_TRUE(log.Has("pending level-ups"));
}

// A level-20 mob looks dangerous to a level-12 hero and easy to a level-16 one (a hero above 11),
// again after the hero's level-up; the time mode keeps the regular look.
TEST_F(RunHud, AMobBarsLookFollowsTheLevelGapToTheOwnHero) {
  auto* experience = run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::Experience>();
  ASSERT_NE(experience, nullptr);
  experience->SetLevel(12);
  auto& bar = ui::WorldCanvasDrawer::Get().TakeMobBar(mobs::MobType::common);
  bar.SetBar(20);
  EXPECT_EQ(bar.look(), hud::MobHealthBar::Look::high);
  EXPECT_EQ(bar.healthBar()->sprite(), hud::MobLevelBorders::Default().high.sprite);
  EXPECT_EQ(bar.level()->text(), "20");
  experience->SetLevel(16);
  EXPECT_EQ(bar.look(), hud::MobHealthBar::Look::low) << "the level-up looks again";
  EXPECT_EQ(bar.level()->color(), hud::MobLevelBorders::Default().low.color);

  run::GameModeController::set_gameMode(run::GameModeType::time);
  for (int mob : {20, 8}) {
    bar.SetBar(mob);
    EXPECT_EQ(bar.look(), hud::MobHealthBar::Look::regular) << mob;
  }
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
}

// Outside a room the guild level waits for the atlas.
TEST(GuildLevelPanel, OutsideARoomItWaitsForTheAtlas) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  backend::NetworkPrefs::SetInt("GuildLevel", 4);
  auto& panel = testing_support::InstantiatePanel<hud::GuildLevelPanel>("GuildLevelPanel");
  world.Step();
  engine::Text* text = panel.transform().Find("LevelText")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "");
  core::CardsEndLoadEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  EXPECT_EQ(text->text(), "4");
}

}  // namespace
