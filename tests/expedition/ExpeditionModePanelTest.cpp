/*
 * Drives the expedition window from saved progress to what the player sees: the reward track,
 * claims, the lock text and the play button. Each test writes its progress into the prefs, lets
 * PanelWorld open the window through the menu's click event, then calls the click handlers
 * directly. Results are read both from the slots and from the static controller, gold and energy
 * getters. Some effects of a claim show at once and others only after a delay, so the tests run
 * the world on before they look at the track again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "engine/SceneManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Gold.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/expedition/ExpeditionModePanel.h"
#include "src/ui/modes/expedition/ExpeditionProgress.h"
#include "tests/expedition/ExpeditionFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using expedition_tests::Document;
using modes::ExpeditionController;

// The numbers count from zero. stage is the number of passed stages and so also the index of the
// one to play; reward is the number of claimed rewards and so the index of the first unclaimed
// one. Progress(0, 3, 1) means the first expedition, three stages passed, one reward taken. The
// mode starts unlocked and the energy full.
Json Progress(int expedition, int stage, int reward, int energy = 20) {
  return {{ExpeditionController::unlockKey, 1},
          {ExpeditionController::expeditionNumberKey, expedition},
          {ExpeditionController::dungeonNumberKey, stage},
          {ExpeditionController::rewardNumberKey, reward},
          {modes::ExpeditionEnergy::energyKey, energy}};
}

// The expedition window in the menu, opened the way the game-mode panel's entry opens it.
struct PanelWorld : expedition_tests::ExpeditionWorld {
  PanelWorld(Json prefs, const Json& document) : ExpeditionWorld(std::move(prefs)) {
    // The controller must hold the document before the click event is published, because opening
    // the window builds the track from it.
    Use(document);
    gold = &testing_support::InstantiatePanel<shop::Gold>("Gold");
    panel = &testing_support::InstantiatePanel<ui::ExpeditionModePanel>("ExpeditionModePanel");
    core::GlobalEventManager::Get().GetEvent<ui::OnExpeditionButtonClickEvent>().Publish();
    // The window is looked at only after two steps, which let the opening finish.
    world.Step();
    world.Step();
  }
  // at() throws on an index beyond the track, so a wrong slot number ends the test instead of
  // reading past the slots.
  ui::ExpeditionRewardSlot& Slot(int i) const {
    return *panel->expeditionProgress().slots().at(static_cast<std::size_t>(i)).get();
  }

  shop::Gold* gold = nullptr;
  ui::ExpeditionModePanel* panel = nullptr;
};

// The expected state of one slot. Claimable and clickable differ: every passed, unclaimed slot is
// claimable, but only the first of them is clickable.
struct Look {
  bool claimed, claimable, clickable, connector;
};

void ExpectLooks(const PanelWorld& w, const std::vector<Look>& looks) {
  // The sizes are asserted first because the loop indexes both lists. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(w.panel->expeditionProgress().slots().size(), looks.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const ui::ExpeditionRewardSlot& slot = w.Slot(static_cast<int>(i));
    EXPECT_EQ(slot.IsClaimed(), looks[i].claimed) << "slot " << i;
    EXPECT_EQ(slot.IsClaimable(), looks[i].claimable) << "slot " << i;
    // Pulsing has no field of its own in Look, as it must go with claimable.
    EXPECT_EQ(slot.IsPulsing(), looks[i].claimable) << "slot " << i;
    EXPECT_EQ(slot.IsClickable(), looks[i].clickable) << "slot " << i;
    EXPECT_EQ(slot.HasConnector(), looks[i].connector) << "slot " << i;
  }
}

TEST(ExpeditionPanel, TheTrackShowsClaimedClaimableAndComingStages) {
  // Three passed and one claimed make slot 0 claimed, slots 1 and 2 claimable, and slots 3 and 4
  // still to come. Only the last slot has no connector, since nothing follows it.
  PanelWorld w(Progress(0, 3, 1), Document({5, 5}));
  EXPECT_TRUE(w.panel->isShown());
  EXPECT_FALSE(w.panel->IsLockShown());
  // Slot 2 is the claimed count plus one: claimable but not clickable.
  ExpectLooks(w, {{true, false, false, true},
                  {false, true, true, true},
                  {false, true, false, true},
                  {false, false, false, true},
                  {false, false, false, false}});
  EXPECT_EQ(w.Slot(1).rewardText().text(), "x200");
  // Shown numbers count from one: expedition 0 reads as level 1, and stage index 3 as Stage 4.
  EXPECT_EQ(w.panel->expeditionLevel().level().text(), "1");
  EXPECT_EQ(w.panel->stageText().text(), "Stage 4");
  engine::Localization::SetCurrentLanguage("German");
  EXPECT_EQ(w.panel->stageText().text(), "Etappe 4") << "rebuilt in the new language";
  // The language is set through a static call, so English is put back for the checks and tests
  // that follow.
  engine::Localization::SetCurrentLanguage("English");
  EXPECT_TRUE(w.panel->IsPlayClickable());
  EXPECT_FALSE(w.panel->IsPlayGrayShown());
}

// Whichever passed slot is clicked, the first unclaimed reward is granted, once.
TEST(ExpeditionPanel, AClaimGrantsTheFirstUnclaimedRewardOnce) {
  PanelWorld w(Progress(0, 4, 1), Document({5, 5}));
  const std::int64_t before = shop::Gold::GetCurrentGold();
  // The handler is called directly on a slot that is claimable but not the clickable one, to show
  // that the reward number and not the clicked slot picks the reward. Reward 1 is worth 100 × 2 =
  // 200 gold.
  w.Slot(3).OnButtonClick();
  EXPECT_EQ(ExpeditionController::GetRewardNumber(), 2);
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionController::rewardNumberKey), 2);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before + 200) << "reward 1, not reward 3";
  EXPECT_TRUE(w.Slot(1).IsClaimed()) << "the granted slot, at once";
  EXPECT_FALSE(w.Slot(3).IsClaimed());
  w.Slot(0).OnButtonClick();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before + 200) << "a claimed slot takes no click";

  // Until now only the granted slot was checked for its new look. The rest of the track is
  // compared after the delay, when slot 2 has become the clickable one.
  w.world.RunFor(1.1);
  ExpectLooks(w, {{true, false, false, true},
                  {true, false, false, true},
                  {false, true, true, true},
                  {false, true, false, true},
                  {false, false, false, false}});
}

// A reward authored with both gold and a chest grants the gold; a chest alone opens the chest.
TEST(ExpeditionPanel, ARewardGrantsItsOneKind) {
  Json document = Document({2});
  document["expeditions"]["configs"][0]["rewards"][0] = {{"gold", 300}, {"chest", "SilverChest"}};
  document["expeditions"]["configs"][0]["rewards"][1] = {{"chest", "SilverChest"}};
  PanelWorld w(Progress(0, 2, 0), document);
  std::vector<std::vector<std::string>> opened;
  // A local class can't use the test's local variables, so the listener is handed a pointer to the
  // list it fills.
  struct Listener {
    void OnOpen(const std::vector<std::string>& chests) { opened->push_back(chests); }
    std::vector<std::vector<std::string>>* opened;
  } listener{&opened};
  // Declared after listener and opened, so it is destroyed before the objects its subscription
  // points to.
  core::Subscriptions subs;
  subs.Add<shop::OnOpenChestsEvent>(&listener, &Listener::OnOpen);
  const std::int64_t before = shop::Gold::GetCurrentGold();

  w.Slot(0).OnButtonClick();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before + 300);
  EXPECT_TRUE(opened.empty());
  // Gives the first claim time to finish before the second slot is clicked.
  w.world.RunFor(1.1);
  w.Slot(1).OnButtonClick();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before + 300);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{"SilverChest"});
}

TEST(ExpeditionPanel, TheLastRewardOfTheLastExpeditionShowsComingSoonAtOnce) {
  // Expedition 1 is the last of two and one reward is open, so this claim brings the reward count
  // to 2 of 2 with no expedition to follow.
  PanelWorld w(Progress(1, 2, 1), Document({2, 2}));
  ASSERT_FALSE(w.panel->expeditionProgress().IsComingSoonShown());
  w.Slot(1).OnButtonClick();
  EXPECT_TRUE(ExpeditionController::IsExpeditonEnd());
  EXPECT_TRUE(w.panel->expeditionProgress().IsComingSoonShown());
  EXPECT_FALSE(w.Slot(0).gameObject().activeInHierarchy()) << "the track is hidden";
  // Opened again: nothing left to play.
  core::GlobalEventManager::Get().GetEvent<ui::OnExpeditionButtonClickEvent>().Publish();
  w.world.Step();
  w.world.Step();
  EXPECT_FALSE(w.panel->IsPlayShown());
  EXPECT_FALSE(w.panel->IsPlayGrayShown());

  // An earlier expedition's last claim moves on to the next track two seconds later.
  PanelWorld next(Progress(0, 2, 1), Document({2, 3}));
  next.Slot(1).OnButtonClick();
  // The stored expedition number moves on at once; only the visible track waits, which is why the
  // new slots are checked after 2.1 seconds.
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 1);
  EXPECT_FALSE(next.panel->expeditionProgress().IsComingSoonShown());
  next.world.RunFor(2.1);
  ExpectLooks(next, {{false, false, false, true}, {false, false, false, true}, {false, false, false, false}});
  EXPECT_EQ(next.panel->expeditionLevel().level().text(), "2");
}

TEST(ExpeditionPanel, OpeningWithEveryRewardClaimedStartsTheNextExpedition) {
  // Both rewards of the two-stage expedition are already claimed in the prefs, so no click is
  // made: opening alone must move on, and the three slots show that the second track was built.
  PanelWorld w(Progress(0, 2, 2), Document({2, 3}));
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 1);
  EXPECT_EQ(w.panel->expeditionProgress().slots().size(), 3u);
}

TEST(ExpeditionPanel, ALockedOrUnconfiguredModeSaysWhyAndBuildsNothing) {
  struct Case {
    const char* name;
    bool unlocked;
    Json document;
  };
  const Case cases[] = {{"locked", false, Document({3})}, {"no expeditions", true, Document({})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json prefs = Progress(0, 1, 0);
    // Overrides the 1 that Progress writes, so the cases differ in both the unlock flag and the
    // document. Either one is enough to show the lock, but the text tells them apart.
    prefs[ExpeditionController::unlockKey] = c.unlocked ? 1 : 0;
    PanelWorld w(prefs, c.document);
    EXPECT_TRUE(w.panel->IsLockShown());
    EXPECT_EQ(w.panel->unlockConditionText().text(), c.unlocked ? engine::Localization::Translate("tkExpeditionsNotAvailable")
                                                                 : ExpeditionController::GetOpenModeCondition());
    EXPECT_TRUE(w.panel->expeditionProgress().slots().empty());
  }
}

// Play starts the stage's run, spends one run's energy and has the menu reopen this window; a start
// the menu refuses spends nothing.
TEST(ExpeditionPanel, PlayStartsTheStageAndSpendsItsEnergyOnlyWhenItStarts) {
  PanelWorld w(Progress(0, 1, 0), Document({3}));
  auto& start = engine::GameObject::Create("Menu").AddComponent<run::GameStartController>();
  // Without the scene the start is refused, and neither energy nor game mode may have changed by
  // then.
  w.panel->OnPlayClick();
  EXPECT_FALSE(start.isStarting()) << "no Expedition scene in this build";
  EXPECT_EQ(modes::ExpeditionEnergy::curEnergy(), 20);
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);

  engine::SceneManager::Get().AddToBuild("Expedition", [](engine::Scene&) {});
  w.panel->OnPlayClick();
  EXPECT_TRUE(start.isStarting());
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::expedition);
  EXPECT_EQ(modes::ExpeditionEnergy::curEnergy(), 15);
  EXPECT_EQ(NetworkPrefs::GetInt(modes::ExpeditionEnergy::energyKey), 15);
  EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), ui::MainMenuUIStateLoader::EXPEDITION_WINDOW);
  // The run is already starting, so this press must not take another 5 from the 15 left.
  w.panel->OnPlayClick();
  EXPECT_EQ(modes::ExpeditionEnergy::curEnergy(), 15) << "a second press while starting";
  // The mode is set through static calls and is put back for later tests; the next one expects it
  // not to be expedition.
  run::GameModeController::SetAdventureMode();
}

TEST(ExpeditionPanel, ShortEnergyGreysPlayAndAClickDoesNothing) {
  // 4 is one short of the 5 a run costs. Adding 5 makes 9, enough for play to be uncovered without
  // opening the window again.
  PanelWorld w(Progress(0, 1, 0, 4), Document({3}));
  EXPECT_TRUE(w.panel->IsPlayGrayShown());
  w.panel->OnPlayClick();
  EXPECT_EQ(modes::ExpeditionEnergy::curEnergy(), 4);
  EXPECT_NE(run::GameModeController::gameMode(), run::GameModeType::expedition);
  modes::ExpeditionEnergy::Get()->AddEnergy(5);
  EXPECT_FALSE(w.panel->IsPlayGrayShown()) << "the added energy uncovers play";

  // Every stage passed: nothing left to play.
  PanelWorld done(Progress(0, 3, 1), Document({3}));
  EXPECT_FALSE(done.panel->IsPlayClickable());
}

}  // namespace
