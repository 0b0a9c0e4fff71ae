#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/GameModePanel.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/ui/modes/ChoseGameModeController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/modes/AdventureModeInfo.h"
#include "src/ui/modes/ExpeditionModeButton.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/ui/modes/ExpeditionsModeInfo.h"
#include "src/ui/modes/GameMainModesPanel.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/HardModeInfo.h"
#include "src/ui/modes/HardModeButton.h"
#include "src/ui/modes/MapElement.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/ModesAndPlayButtons.h"
#include "src/ui/modes/WorldsSelectPanel.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::GameModeType;

// The menu's main screen with the play controls and the world strip on it, and the game-mode panel.
struct ModeButtons {
  explicit ModeButtons(engine::Json prefs, GameModeType mode = GameModeType::adventure,
                       std::vector<std::string> party = {}) {
    testing_support::LoadStore("account", std::move(prefs));
    const bool inParty = !party.empty();
    social::GroupController::SetGroup(inParty, std::move(party));
    run::GameModeController::set_gameMode(mode);
    screens = &testing_support::InstantiatePanel<ui::MainMenuScreensManager>("MainScreen");
    controls = &testing_support::InstantiatePanel<ui::MainMenuControler>("PlayControls", &screens->transform());
    strip = &testing_support::InstantiatePanel<ui::WorldsSelectPanel>("WorldsSelectPanel", &screens->transform());
    panel = &testing_support::InstantiatePanel<modes::GameModePanel>("GameModePanel");
    modesButton = ui::GameModeButton::Get();
    modesAndPlay = controls->transform().Find("ModesAndPlayButtons")->gameObject().GetComponent<ui::ModesAndPlayButtons>();
    hard = panel->transform().Find("Window/Modes/MainModes/Entries/HardMode")->gameObject().GetComponent<ui::HardModeButton>();
    expedition = panel->transform().Find("Window/Modes/MainModes/Entries/Expedition")->gameObject().GetComponent<ui::ExpeditionModeButton>();
    subs.Add<modes::OnGameModeCloseClick>(this, &ModeButtons::OnClose);
    subs.Add<run::OnNewModeOpenEvent>(this, &ModeButtons::OnNewMode);
    subs.Add<ui::OnExpeditionButtonClickEvent>(this, &ModeButtons::OnExpedition);
    subs.Add<ui::OnTournamentButtonClickEvent>(this, &ModeButtons::OnTournament);
    world.Step();
  }
  void OnClose() { ++closes; }
  void OnNewMode(const GameModeType& mode) { newModes.push_back(mode); }
  void OnExpedition() { ++expeditions; }
  void OnTournament() { ++tournaments; }
  template <class I>
  I& Info(const std::string& name) {
    return *panel->transform().Find(name)->gameObject().GetComponent<I>();
  }
  void Press(engine::Component& on, const std::string& path) {
    on.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void OpenPanel() { Press(*modesButton, "Content"); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  ui::MainMenuScreensManager* screens = nullptr;
  ui::MainMenuControler* controls = nullptr;
  ui::WorldsSelectPanel* strip = nullptr;
  modes::GameModePanel* panel = nullptr;
  ui::GameModeButton* modesButton = nullptr;
  ui::ModesAndPlayButtons* modesAndPlay = nullptr;
  ui::HardModeButton* hard = nullptr;
  ui::ExpeditionModeButton* expedition = nullptr;
  core::Subscriptions subs;
  int closes = 0;
  std::vector<GameModeType> newModes;
  int expeditions = 0;
  int tournaments = 0;
};

TEST(ModeButtons, TheModesButtonShowsOnceAModeBesidesAdventureIsOpenWithTheCurrentModesIcon) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}});
  ASSERT_NE(f.modesButton, nullptr);
  EXPECT_FALSE(f.modesButton->isContentShown()) << "only adventure is open";

  // The unlock is recorded by its hearers; the button looks one frame later.
  backend::NetworkPrefs::SetInt("IsTimeModeUnlock", 1);
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::time);
  EXPECT_FALSE(f.modesButton->isContentShown());
  f.world.Step();
  f.world.Step();
  EXPECT_TRUE(f.modesButton->isContentShown());

  struct Case {
    GameModeType mode;
    const char* icon;
  };
  for (const Case& c : {Case{GameModeType::hard, ui::GameModeButton::hardModeIcon},
                        Case{GameModeType::time, ui::GameModeButton::timeModeIcon},
                        Case{GameModeType::survival, ui::GameModeButton::survivalModeIcon},
                        Case{GameModeType::expedition, ui::GameModeButton::adventureModeIcon},
                        Case{GameModeType::adventure, ui::GameModeButton::adventureModeIcon}}) {
    run::GameModeController::set_gameMode(c.mode);
    f.modesButton->UpdateUI();
    EXPECT_EQ(f.modesButton->icon(), c.icon) << static_cast<int>(c.mode);
  }
}

// A click opens the panel on the screen stack and clears every mark but survival's; closing the
// panel clears that one too and gives the main screen back.
TEST(ModeButtons, TheModesButtonOpensThePanelAndItsMarksLastUntilClickOrClose) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}});
  ASSERT_TRUE(f.modesButton->isContentShown());
  f.modesButton->ShowExpeditionAlert();
  f.modesButton->ShowTimeModeAlert();
  f.modesButton->ShowSurvivalModeAlert();
  f.OpenPanel();
  EXPECT_TRUE(f.panel->isShown());
  EXPECT_EQ(f.screens->activeScreenCount(), 1);
  EXPECT_FALSE(f.modesButton->isAlertShown(GameModeType::expedition));
  EXPECT_FALSE(f.modesButton->isAlertShown(GameModeType::time));
  EXPECT_TRUE(f.modesButton->isAlertShown(GameModeType::survival));

  f.Press(*f.panel, "Window/Close");
  EXPECT_FALSE(f.panel->isShown());
  EXPECT_EQ(f.screens->activeScreenCount(), 0);
  EXPECT_FALSE(f.modesButton->isAlertShown(GameModeType::survival));
  EXPECT_EQ(f.closes, 1);
}

TEST(ModeButtons, EveryModeButtonOfThePanelPlaysItsAppearanceAsThePanelShows) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}});
  // The hard-mode entry shows from its mode's unlock on.
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::hard);
  engine::Transform& window = *f.panel->transform().Find("Window");
  auto& chooser = *window.gameObject().GetComponent<ui::ChoseGameModeController>();
  const auto states = [&] {
    std::vector<std::string> names;
    for (const auto& animator : chooser.buttonsAnimators()) {
      names.push_back(animator->GetCurrentAnimatorStateInfo(0).IsName("Appear") ? "Appear" : "other");
    }
    return names;
  };
  ASSERT_EQ(chooser.buttonsAnimators().size(), 3u) << "adventure, hard mode, expedition";
  EXPECT_EQ(states(), std::vector<std::string>(3, "other"));
  f.OpenPanel();
  ASSERT_TRUE(f.panel->isShown());
  EXPECT_EQ(window.gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  f.Press(*f.panel, "Window/Close");
  EXPECT_EQ(window.gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  f.world.RunFor(1.0);
  EXPECT_EQ(states(), std::vector<std::string>(3, "other")) << "the appearance played out";
  chooser.Show();
  f.world.Step();
  EXPECT_EQ(states(), std::vector<std::string>(3, "Appear"));
}

// The tournament entry asks for the tournament's start, and the panel steps aside without closing.
TEST(ModeButtons, TheTournamentEntryAsksForTheTournamentAndThePanelStepsAside) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}});
  f.OpenPanel();
  ASSERT_TRUE(f.panel->isShown());
  f.Press(*f.panel, "Window/Tournament/Button");
  EXPECT_EQ(f.tournaments, 1);
  EXPECT_FALSE(f.panel->isShown());
  EXPECT_EQ(f.closes, 0) << "no close event: the tournament's start takes the menu";
}

// Adventure chosen in the panel: the mode switches, the panel closes and the strip opens the
// worlds up to the highest reached, paying less per world behind it.
TEST(ModeButtons, ChoosingAdventureClosesThePanelAndRefreshesTheStrip) {
  ModeButtons f(engine::Json{{"WorldNumber", 3}, {"HardmodeMapNumber", 1}, {"HardModeMapNumber", 1}, {"IsExpeditionUnlock", 1}},
                GameModeType::hard);
  ASSERT_EQ(f.strip->mapNumber(), 1);
  f.OpenPanel();
  f.Press(*f.panel, "Window/Modes/MainModes/Entries/Adventure/Button");
  EXPECT_EQ(run::GameModeController::GetMode(), GameModeType::adventure);
  EXPECT_FALSE(f.panel->isShown());
  EXPECT_EQ(f.closes, 1);
  EXPECT_EQ(f.screens->activeScreenCount(), 0);
  const int rewards[] = {40, 60, 80, 100};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(f.strip->element(i)->isBlock(), i > 3) << "card " << i;
    if (i <= 3) EXPECT_EQ(f.strip->element(i)->rewardVal(), rewards[i]) << "card " << i;
  }
  EXPECT_EQ(core::WorldsData::GetCurrentWorldNumber(), f.strip->mapNumber());
}

// The hard-mode refresh opens up to the highest hard-mode world at 120 % there; in a party the
// adventure refresh opens only up to the party's world.
TEST(ModeButtons, TheStripFollowsTheModeEventsOfTheParty) {
  ModeButtons f(engine::Json{{"WorldNumber", 5}, {"HardmodeMapNumber", 1}, {"HardModeMapNumber", 1}, {"AdventureModeMapNumber", 2}});
  run::GameModeController::SetHardMode();
  core::GlobalEventManager::Get().GetEvent<ui::OnHardModeButtonClickEvent>().Publish();
  EXPECT_EQ(f.strip->mapNumber(), 1);
  EXPECT_FALSE(f.strip->element(1)->isBlock());
  EXPECT_TRUE(f.strip->element(2)->isBlock());
  EXPECT_EQ(f.strip->element(0)->rewardVal(), 100);
  EXPECT_EQ(f.strip->element(1)->rewardVal(), 120);

  social::GroupController::SetGroup(true, {"leader", "account"});
  run::GameModeController::SetAdventureMode();
  core::GlobalEventManager::Get().GetEvent<ui::OnAdventureButtonClickEvent>().Publish();
  EXPECT_EQ(f.strip->mapNumber(), 2);
  EXPECT_FALSE(f.strip->element(2)->isBlock());
  EXPECT_TRUE(f.strip->element(3)->isBlock()) << "beyond the party's world, though reached";
}

// Locked, the hard-mode entry is covered by its lock with the way to open it, and a click
// changes nothing.
TEST(ModeButtons, ALockedHardModeRefusesTheClick) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsHardUnlock", 1}, {"IsExpeditionUnlock", 1}});
  f.OpenPanel();
  EXPECT_TRUE(f.hard->isLockShown());
  const std::string description = f.hard->transform().Find("LockPanel/Description")->gameObject().GetComponent<engine::Text>()->text();
  EXPECT_NE(description.find("<color=#FCF907FF>"), std::string::npos) << description;
  EXPECT_NE(description.find("</color>"), std::string::npos) << description;
  EXPECT_EQ(description.find("<>"), std::string::npos) << description;
  f.hard->OnButtonClick();
  EXPECT_EQ(run::GameModeController::GetMode(), GameModeType::adventure);
  EXPECT_TRUE(f.panel->isShown());
  EXPECT_FALSE(backend::NetworkPrefs::HasKey(ui::HardModeButton::openedAlertKey));
}

// The expedition entry: locked, it says how to open it; in a party it says a party can't go; only
// unlocked and alone does a click announce the expedition and keep the dungeon mode to come back to.
TEST(ModeButtons, TheExpeditionEntryAnnouncesItselfOnlyWhenUnlockedAndAlone) {
  struct Case {
    const char* name;
    bool unlocked;
    bool inParty;
    bool announced;
  };
  for (const Case& c : {Case{"locked", false, false, false}, Case{"unlocked, alone", true, false, true},
                        Case{"unlocked, in a party", true, true, false}, Case{"locked, in a party", false, true, false}}) {
    SCOPED_TRACE(c.name);
    ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", c.unlocked ? 1 : 0}}, GameModeType::hard,
                  c.inParty ? std::vector<std::string>{"leader", "account"} : std::vector<std::string>{});
    f.OpenPanel();
    EXPECT_EQ(f.expedition->isLockShown(), !c.announced);
    const std::string description = f.expedition->lockDescription()->text();
    if (c.unlocked && c.inParty) {
      EXPECT_EQ(description, engine::Localization::Translate("tkNotAvailableInGroupGame"));
    } else if (!c.inParty) {
      EXPECT_NE(description.find("<color=#FCF907FF>"), std::string::npos) << description;
    }
    f.Press(*f.expedition, "Button");
    EXPECT_EQ(f.expeditions, c.announced ? 1 : 0);
    EXPECT_EQ(engine::DeviceSettings::HasKey("LastModeNumber"), c.announced);
    if (c.announced) {
      EXPECT_EQ(run::GameModeController::GetLastMode(), static_cast<int>(GameModeType::hard));
    }
  }
}

// The progress pass opens the mode while the menu stands: the entry drops its lock at once.
TEST(ModeButtons, TheExpeditionEntryOpensWhenTheProgressPassUnlocksTheMode) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}});
  engine::GameObject::Create("Expedition").AddComponent<modes::ExpeditionController>();
  EXPECT_TRUE(f.expedition->isLockShown());
  EXPECT_FALSE(f.expedition->isAlertShown());
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::expedition);
  EXPECT_TRUE(modes::ExpeditionController::isUnlock());
  EXPECT_FALSE(f.expedition->isLockShown());
  EXPECT_TRUE(f.expedition->isAlertShown());
  EXPECT_TRUE(f.modesButton->isAlertShown(GameModeType::expedition));
  EXPECT_EQ(f.newModes, std::vector<GameModeType>{GameModeType::expedition});
}

// Unlocked and never seen: the entry and the modes bar carry the new-mode mark, announced once; the
// first opening of the panel records it, its closing takes the marks down, and the next menu raises none.
TEST(ModeButtons, TheExpeditionsNewModeMarkLastsUntilThePanelFirstOpenedAfterTheUnlockCloses) {
  {
    ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}});
    EXPECT_TRUE(f.expedition->isAlertShown());
    EXPECT_TRUE(f.modesButton->isAlertShown(GameModeType::expedition));
    EXPECT_EQ(f.newModes, std::vector<GameModeType>{GameModeType::expedition});
    f.OpenPanel();
    EXPECT_EQ(backend::NetworkPrefs::GetInt(ui::ExpeditionModeButton::openedAlertKey), 1);
    EXPECT_TRUE(f.expedition->isAlertShown()) << "while the panel is open";
    f.Press(*f.panel, "Window/Close");
    EXPECT_FALSE(f.expedition->isAlertShown());
  }
  ModeButtons again(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}, {ui::ExpeditionModeButton::openedAlertKey, 1}});
  EXPECT_FALSE(again.expedition->isAlertShown());
  EXPECT_FALSE(again.modesButton->isAlertShown(GameModeType::expedition));
  EXPECT_TRUE(again.newModes.empty());
  ModeButtons locked(engine::Json{{"WorldNumber", 2}});
  EXPECT_FALSE(locked.expedition->isAlertShown());
  EXPECT_TRUE(locked.newModes.empty());
}

// Each entry's info button opens its panel: the next run's world map fitted to the panel's box by its
// longer side, hard mode's highest world or world 0 before any, the expedition's numbers from 1.
TEST(ModeButtons, TheInfoButtonsShowTheModesMapsAndTheExpeditionsStage) {
  // The strip chooses the stored adventure world as the next run's.
  ModeButtons f(engine::Json{{"WorldNumber", 3}, {"AdventureModeMapNumber", 2}, {"IsExpeditionUnlock", 1},
                             {"ExpeditionNumber", 2}, {"ExpeditionDungeonNumber", 3}});
  engine::Image::RegisterSpriteSize("World2Map", {1000, 500});
  f.OpenPanel();
  auto& adventure = f.Info<ui::AdventureModeInfo>("AdventureInfo");
  ASSERT_FALSE(adventure.isShown());
  f.Press(*f.panel, "Window/Modes/MainModes/Entries/Adventure/Info");
  ASSERT_TRUE(adventure.isShown());
  EXPECT_EQ(adventure.mapImage()->sprite(), "World2Map");
  const engine::Vector2 wide = adventure.mapImage()->rectTransform().sizeDelta();
  EXPECT_FLOAT_EQ(wide.x, 260);
  EXPECT_FLOAT_EQ(wide.y, 130);
  EXPECT_EQ(adventure.mapName()->text(), engine::Localization::Translate(core::WorldsData::Get().worlds[2].worldName));
  EXPECT_FALSE(adventure.mapName()->text().empty());
  f.Press(*f.panel, "AdventureInfo/content/closeButton");
  EXPECT_FALSE(adventure.isShown());

  auto& hard = f.Info<ui::HardModeInfo>("HardInfo");
  // The entry shows from the unlock on; the mode itself stays locked.
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::hard);
  f.Press(*f.panel, "Window/Modes/MainModes/Entries/HardMode/Info");
  ASSERT_TRUE(hard.isShown()) << "the info opens while the mode is locked";
  EXPECT_EQ(hard.mapImage()->sprite(), core::WorldsData::Get().worlds[0].mapData.mapImage);
  const engine::Vector2 square = hard.mapImage()->rectTransform().sizeDelta();
  EXPECT_FLOAT_EQ(square.x, 260);
  EXPECT_FLOAT_EQ(square.y, 260);

  auto& stage = f.Info<ui::ExpeditionsModeInfo>("ExpeditionInfo");
  f.Press(*f.panel, "Window/Modes/MainModes/Entries/Expedition/Info");
  ASSERT_TRUE(stage.isShown());
  EXPECT_EQ(stage.progress()->text(), "Expedition 3, stage 4");
}

// While the hard mode is locked its entry is hidden and the main block narrows to one column; the
// hard mode's unlock shows the entry and widens the block, once however often it comes.
TEST(ModeButtons, TheMainBlockKeepsOneColumnUntilTheHardModesUnlock) {
  ModeButtons f(engine::Json{{"WorldNumber", 2}});
  engine::Transform& block = *f.panel->transform().Find("Window/Modes/MainModes");
  auto& main = *block.gameObject().GetComponent<ui::GameMainModesPanel>();
  const auto width = [&] { return dynamic_cast<engine::RectTransform&>(block).width(); };
  EXPECT_FLOAT_EQ(width(), 700);
  EXPECT_FALSE(f.hard->gameObject().activeSelf());
  core::GlobalEventManager::Get().GetEvent<run::OnGameEventsLoadEvent>().Publish();
  EXPECT_FLOAT_EQ(width(), 700);
  EXPECT_EQ(main.activeModes(), 2);

  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::time);
  EXPECT_FLOAT_EQ(width(), 700) << "another mode's unlock";
  for (int i = 0; i < 2; ++i) core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::hard);
  EXPECT_FLOAT_EQ(width(), 1367);
  EXPECT_TRUE(f.hard->gameObject().activeSelf());
  EXPECT_EQ(main.activeModes(), 3);
  f.OpenPanel();
  EXPECT_TRUE(f.hard->isLockShown()) << "shown, the hard mode is still not offered";
}

// A quest's go-to-map button chooses the quest's world for its mode and switches to the mode where
// it is open; a world beyond the worlds is taken as the last one, and logged.
TEST(ModeButtons, AQuestChoosesItsWorldAndSwitchesToAnOpenMode) {
  struct Case {
    const char* name;
    int world;
    GameModeType mode;
    const char* key;
    int stored;
    GameModeType after;
    bool logged;
  };
  for (const Case& c : {Case{"adventure world 4", 4, GameModeType::adventure, ui::WorldsSelectPanel::adventureMapKey, 4,
                             GameModeType::adventure, false},
                        Case{"a locked hard world", 2, GameModeType::hard, ui::WorldsSelectPanel::hardModeMapKey, 2,
                             GameModeType::time, false},
                        Case{"beyond the worlds", 12, GameModeType::adventure, ui::WorldsSelectPanel::adventureMapKey, 7,
                             GameModeType::adventure, true},
                        Case{"below the worlds", -3, GameModeType::adventure, ui::WorldsSelectPanel::adventureMapKey, 0,
                             GameModeType::adventure, true},
                        Case{"an expedition", 3, GameModeType::expedition, ui::WorldsSelectPanel::adventureMapKey, 1,
                             GameModeType::time, false}}) {
    SCOPED_TRACE(c.name);
    ModeButtons f(engine::Json{{"WorldNumber", 5}, {"AdventureModeMapNumber", 1}}, GameModeType::time);
    testing_support::LogLines log;
    core::GlobalEventManager::Get().GetEvent<progression::OnQuestSelectEvent>().Publish(std::pair{c.world, c.mode});
    EXPECT_EQ(backend::NetworkPrefs::GetInt(c.key), c.stored);
    EXPECT_EQ(run::GameModeController::GetMode(), c.after);
    EXPECT_EQ(log.Has("is no world"), c.logged);
    if (c.after == GameModeType::adventure) EXPECT_EQ(f.strip->mapNumber(), c.stored);
  }
}

// A member waits for the leader's start until the party ends; the leader waits while a member is
// still in a run and gets the play button back at the next check after the member has left it.
TEST(ModeButtons, ThePlayAreaWaitsInAParty) {
  {
    ModeButtons member(engine::Json{{"WorldNumber", 2}}, GameModeType::adventure, {"leader", "account"});
    EXPECT_TRUE(member.modesAndPlay->isWaitingForStart());
    EXPECT_FALSE(member.modesAndPlay->isPlayButtonShown());
    social::GroupController::SetGroup(false, {});
    core::GlobalEventManager::Get().GetEvent<social::OnGroupResetEvent>().Publish();
    EXPECT_FALSE(member.modesAndPlay->isWaitingForStart());
    EXPECT_TRUE(member.modesAndPlay->isPlayButtonShown());
    core::GlobalEventManager::Get().GetEvent<social::OnInviteAcceptClickEvent>().Publish();
    EXPECT_TRUE(member.modesAndPlay->isWaitingForStart()) << "an accepted invitation";
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("account", engine::Json{{"WorldNumber", 2}});
  engine::GameObject::Create("Group").AddComponent<social::GroupController>();
  social::GroupController::SetGroup(true, {"account", "member"});
  auto say = [](const char* text) {
    core::GlobalEventManager::Get().GetEvent<social::OnCentrifugePrivateMessageGetEvent>().Publish({"member", text});
  };
  say("IN_RUN");
  auto& controls = testing_support::InstantiatePanel<ui::MainMenuControler>("PlayControls");
  auto* area = controls.transform().Find("ModesAndPlayButtons")->gameObject().GetComponent<ui::ModesAndPlayButtons>();
  world.Step();
  EXPECT_TRUE(area->isWaitingForPlayers());
  EXPECT_FALSE(area->isPlayButtonShown());
  world.RunFor(ui::ModesAndPlayButtons::checkPlayersInterval + 0.5);
  EXPECT_TRUE(area->isWaitingForPlayers()) << "the member is still in its run";
  say("IN_LOBBY");
  world.RunFor(ui::ModesAndPlayButtons::checkPlayersInterval + 0.5);
  EXPECT_FALSE(area->isWaitingForPlayers());
  EXPECT_TRUE(area->isPlayButtonShown());
}


// The panel's reactions to the mode entries: the time and survival choices close it as adventure
// does; the expedition entry only steps aside, without the close event but off the screen stack.
TEST(ModeButtons, TheModeChoicesCloseThePanelButTheExpeditionOnlyHidesIt) {
  struct Case {
    const char* name;
    void (*publish)();
    int closes;
  };
  for (const Case& c : {Case{"time", [] { core::GlobalEventManager::Get().GetEvent<ui::OnTimeModeButtonClickEvent>().Publish(); }, 1},
                        Case{"survival", [] { core::GlobalEventManager::Get().GetEvent<ui::OnSurvivalModeButtonClickEvent>().Publish(); }, 1},
                        Case{"expedition", [] { core::GlobalEventManager::Get().GetEvent<ui::OnExpeditionButtonClickEvent>().Publish(); }, 0}}) {
    ModeButtons f(engine::Json{{"WorldNumber", 2}, {"IsExpeditionUnlock", 1}});
    f.OpenPanel();
    ASSERT_TRUE(f.panel->isShown()) << c.name;
    ASSERT_EQ(f.screens->activeScreenCount(), 1) << c.name;
    c.publish();
    f.world.Step();
    EXPECT_FALSE(f.panel->isShown()) << c.name;
    EXPECT_EQ(f.closes, c.closes) << c.name;
    EXPECT_EQ(f.screens->activeScreenCount(), 0) << c.name;
  }
}

// The entries' line: wider than the window it starts with its first end in view and stops at
// either end; a line that fits stays centred.
TEST(ModeButtons, TheModesLineScrollsWithinItsOverhang) {
  struct Case {
    float extra;
    float start;
    float dragged;
    float held;
  };
  for (const Case& c : {Case{200, -100, 500, 100}, Case{200, -100, -500, -100}, Case{200, -100, 40, 40},
                        Case{-50, 0, 300, 0}}) {
    testing_support::TestWorld world;
    engine::ContextScope scope{world.client(0)};
    testing_support::LoadStore("account", engine::Json{{"WorldNumber", 2}});
    auto& panel = testing_support::InstantiatePanel<modes::GameModePanel>("GameModePanel");
    engine::RectTransform& line = panel.scrollLine();
    line.gameObject().GetComponent<engine::ContentSizeFitter>()->set_enabled(false);
    line.set_sizeDelta({panel.content().width() + c.extra, line.sizeDelta().y});
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FLOAT_EQ(line.anchoredPosition().x, c.start) << c.extra;
    line.set_anchoredPosition({c.dragged, line.anchoredPosition().y});
    world.Step();
    EXPECT_FLOAT_EQ(line.anchoredPosition().x, c.held) << c.extra << " dragged to " << c.dragged;
  }
}

}  // namespace
