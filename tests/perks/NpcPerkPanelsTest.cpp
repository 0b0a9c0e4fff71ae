/*
 * Plays through the jinn's blessing panel and the girl's perk panel as a player would: the hero
 * walks onto the character, a perk is picked once the buttons are revealed, and an extra one may
 * follow through a pass or an advertisement. NpcSide builds one client's screen and finds its
 * buttons, while NpcScreen adds a world with simulated time and the steps of a visit. The tests
 * then compare panel visibility, the characters' states, the in-run save and the analytics events
 * sent. The last test puts two NpcSides into one two-client world to show that progress stays with
 * each player.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsMediationSdk.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/hud/HUDManager.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelupButtonController.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/perks/PerkPanelAnimation.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/ui/npc/BlessingPanel.h"
#include "src/ui/npc/GirlPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::Angel;
using dungeon::Girl;
using Outcome = services::AdsMediationSdk::ShowOutcome;

// Both spots lie more than 40 units from (-20, 0, -20), where the hero is parked between touches.
const engine::Vector3 kJinnAt(0, 0, 20);
const engine::Vector3 kGirlAt(20, 0, 0);

// Counts all matching events logged so far, so callers take a reading beforehand and compare the
// difference.
std::size_t Sent(const std::string& name) {
  return services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", name).size();
}

// One client's run screen: the blessing and girl panels over a hero, a jinn and the girl.
struct NpcSide {
  // Must run with the client's context current. The order matters: the store is loaded and the
  // templates are registered before anything is instantiated from them, and the hero exists before
  // it is handed to the game manager.
  void Build(bool tutorialPassed, bool pass, bool adsOnDevice) {
    core::GlobalEventManager::Get();
    testing_support::LoadStore("a", {{"TutorialPassed", tutorialPassed ? 1 : 0}, {"BattlePass", pass ? 1 : 0}});
    run::LevelProgressSave::StartSaving();
    engine::PhysicsLayers::Register();
    dungeon::LevelJinns::RegisterTemplate();
    dungeon::NpcTemplates::Register();
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>().set_canShowAds(adsOnDevice);
    // Sent once both ad components are on their object, so that they are there to hear it.
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    // As on the run screen, the level-up window comes before the jinn's and the girl's panels.
    levelUp = &testing_support::InstantiatePanel<perks::LevelUpPanel>("LevelUpPanel");
    blessing = &testing_support::InstantiatePanel<ui::BlessingPanel>("BlessingPanel");
    girlPanel = &testing_support::InstantiatePanel<ui::GirlPanel>("GirlPanel");
    hero = &engine::GameObject::Create("Hero");
    hero->set_tag("Player");
    hero->set_layer(engine::PhysicsLayers::Player);
    // Kinematic, so physics does not push the hero off the position that a touch sets.
    hero->AddComponent<engine::Rigidbody>().set_isKinematic(true);
    hero->AddComponent<engine::CapsuleCollider>();
    run::GameManager::Get().SetPlayer(*hero);
    jinn = engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate)->Instantiate(kJinnAt).GetComponent<Angel>();
    // This id is the key under which the tests later read the jinn's state from the in-run save.
    jinn->SetID(0);
    girl = engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGirl)->Instantiate(kGirlAt).GetComponent<Girl>();
  }
  // Buttons of the panel's perk row that are shown.
  static std::vector<perks::LevelupButtonController*> Buttons(const engine::Component& panel) {
    std::vector<perks::LevelupButtonController*> buttons;
    const engine::Transform* row = panel.transform().Find("Window/PerkPanel/Buttons");
    // A missing row gives the same empty result as a row with nothing shown, so callers cannot
    // tell the two apart.
    if (!row) return buttons;
    for (int i = 0; i < row->childCount(); ++i) {
      engine::GameObject& go = row->GetChild(i).gameObject();
      // Hidden buttons are skipped because the size of the result is compared with the number of
      // perks on offer.
      if (!go.activeSelf()) continue;
      if (auto* button = go.GetComponent<perks::LevelupButtonController>()) buttons.push_back(button);
    }
    return buttons;
  }
  static engine::Button* AdButton(const engine::Component& panel) {
    const engine::Transform* at = panel.transform().Find("ExtraPerkForAD/ADButton");
    // Null when the panel has no such child. Press checks for that before it uses the button.
    return at ? at->gameObject().GetComponent<engine::Button>() : nullptr;
  }
  static engine::Button* CloseButton(const engine::Component& panel) {
    const engine::Transform* at = panel.transform().Find("CloseButton");
    return at ? at->gameObject().GetComponent<engine::Button>() : nullptr;
  }

  // Plain pointers into the client's world, null until Build has run and not deleted here.
  perks::LevelUpPanel* levelUp = nullptr;
  ui::BlessingPanel* blessing = nullptr;
  ui::GirlPanel* girlPanel = nullptr;
  engine::GameObject* hero = nullptr;
  Angel* jinn = nullptr;
  Girl* girl = nullptr;
};

// A client's run screen on its own stepped world.
struct NpcScreen {
  explicit NpcScreen(bool tutorialPassed = true, bool pass = false, bool adsOnDevice = true) {
    // The scope member already makes client 0 current, so Build creates its objects there. The
    // step afterwards lets the new components run once before a test acts.
    side.Build(tutorialPassed, pass, adsOnDevice);
    world.Step();
  }
  // The hero walks onto the spot and off it again.
  void Touch(engine::Vector3 at) {
    // Walking off again matters, because a later touch has to be a fresh arrival. The visit takes
    // 0.4 s in all, less than the reveal of the buttons.
    side.hero->transform().set_position(at);
    world.RunFor(0.2);
    side.hero->transform().set_position(engine::Vector3(-20, 0, -20));
    world.RunFor(0.2);
  }
  // The banners, then three buttons each revealed for half a second.
  void WaitForTheOffer() { world.RunFor(0.3 + 3 * perks::LevelupPanelController::kRevealSeconds + 0.3); }
  // Takes the first perk the panel offers; false when it offers none.
  bool Choose(const engine::Component& panel) {
    WaitForTheOffer();
    std::vector<perks::LevelupButtonController*> buttons = NpcSide::Buttons(panel);
    if (buttons.empty()) return false;
    // Applies the button's effect directly instead of pressing it, and the step that follows lets
    // the panel react.
    buttons[0]->ApplyEffect();
    world.Step();
    return true;
  }
  void Press(engine::Button* button, double seconds = testing_support::kButtonPress) {
    // A null button fails the test but returns from this helper only, so the calling test carries
    // on with its next line.
    ASSERT_NE(button, nullptr);
    button->Press();
    world.RunFor(seconds);
  }
  // Presses the offer's button; the advertisement answers within a few seconds.
  void Watch(const engine::Component& panel, Outcome outcome) {
    // Set before the press, because the press is what starts the advertisement.
    services::AdsMediationSdk::Get().SetShowOutcome(outcome);
    Press(NpcSide::AdButton(panel), 5.0);
  }

  // Declaration order counts: the scope needs the world to exist, and on destruction it is left
  // before the world goes.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  NpcSide side;
};

// What the bus heard of the picks.
struct HeardPicks {
  // The two handlers listen to different events, which lets a test tell a blessing from a level-up
  // pick.
  void OnChoose(const bool& isBlessing) { chosen.push_back(isBlessing); }
  void OnSelected(const bool& isLevelUp) { selected.push_back(isLevelUp); }
  std::vector<bool> chosen;
  std::vector<bool> selected;
};

TEST(NpcPanels, TheJinnsTitleSlidesInAndItsBlessingsTakeOnePickOnlyOnceRevealed) {
  NpcScreen screen;
  ui::BlessingPanel& panel = *screen.side.blessing;
  HeardPicks heard;
  core::Subscriptions subs;
  subs.Add<perks::PerkChooseEvent>(&heard, &HeardPicks::OnChoose);
  subs.Add<perks::OnLevelUpPerkSelectedEvent>(&heard, &HeardPicks::OnSelected);
  const auto group = [&](const char* path) { return panel.transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>(); };
  const auto* banner = panel.transform().Find("Window/AngelBanner")->gameObject().GetComponent<engine::RectTransform>();
  // Read before the touch, since opening the panel moves the banner.
  const float start = banner->anchoredPosition().y;

  screen.Touch(kJinnAt);
  ASSERT_TRUE(panel.isOpen());
  EXPECT_EQ(group("Window/AngelBanner")->alpha(), 1.0f);
  EXPECT_NEAR(banner->anchoredPosition().y, start + 20, 1e-3f) << "slid up by its end offset";
  EXPECT_EQ(group("Window/LevelUpBanner")->alpha(), 0.0f) << "the level-up banner is not the jinn's";
  EXPECT_EQ(group("Window/ChooseBlessingText")->alpha(), 1.0f);
  std::vector<perks::LevelupButtonController*> buttons = NpcSide::Buttons(panel);
  ASSERT_FALSE(buttons.empty());
  // Makes sure that the reveal is still running, as otherwise the early pick below would prove
  // nothing.
  ASSERT_TRUE(perks::LevelupButtonController::isAnimationRun());
  buttons[0]->ApplyEffect();
  screen.world.Step();
  EXPECT_TRUE(heard.chosen.empty()) << "a pick during the reveal is ignored";

  screen.WaitForTheOffer();
  const engine::CanvasGroup* perkPanel = group("Window/PerkPanel");
  EXPECT_TRUE(perkPanel->interactable() && perkPanel->blocksRaycasts()) << "the settled offer takes input";
  EXPECT_NEAR(panel.transform().Find("Window/PerkPanel")->localScale().x, perks::PerkPanelAnimation::kSettleScale, 1e-3f);
  // Applied twice with no step in between, so the second pick must be refused at once and not
  // merely because the panel has closed.
  buttons[0]->ApplyEffect();
  buttons[0]->ApplyEffect();
  screen.world.Step();
  EXPECT_EQ(heard.chosen, std::vector<bool>{true}) << "one blessing per set";
  EXPECT_TRUE(heard.selected.empty()) << "a blessing is no level-up pick";
}

TEST(NpcPanels, TheJinnEndsInItsStateForEachWayThroughTheExtraBlessing) {
  struct Case {
    const char* name;
    bool tutorialPassed, pass, adsOnDevice;
    std::optional<Outcome> watched;  // the offer's advertisement, when it is watched
    // The state after the first blessing and before any advertisement. For a skipped one the trace
    // is kBlessed after the pick, still kBlessed after the skip, with the panel closed and nothing
    // sent.
    std::int32_t stateAfterFirst;
    bool extraList;  // the extra blessing is offered (and taken)
    std::int32_t finalState;
    // Kept apart from the state, because kBlessed alone does not decide it: after a skip the jinn
    // can be touched again, but with the tutorial not passed he cannot.
    bool stillTouchable;
    // The pass row expects one event although no advertisement is watched, so the event goes with
    // the extra blessing rather than with the viewing.
    std::size_t sent;
  };
  const Case cases[] = {
      {"an active pass", true, true, true, std::nullopt, Angel::kExtraGiven, true, Angel::kSpent, false, 1},
      {"a watched advertisement", true, false, true, Outcome::Finish, Angel::kBlessed, true, Angel::kSpent, false, 1},
      {"a skipped advertisement", true, false, true, Outcome::Skip, Angel::kBlessed, false, Angel::kBlessed, true, 0},
      {"no advertisements on the device", true, false, false, std::nullopt, Angel::kSpent, false, Angel::kSpent, false, 0},
      {"the tutorial not passed", false, false, true, std::nullopt, Angel::kBlessed, false, Angel::kBlessed, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NpcScreen screen(c.tutorialPassed, c.pass, c.adsOnDevice);
    ui::BlessingPanel& panel = *screen.side.blessing;
    Angel& jinn = *screen.side.jinn;
    const std::size_t before = Sent("JihnADSWatching");
    screen.Touch(kJinnAt);
    ASSERT_TRUE(panel.isOpen());
    ASSERT_TRUE(screen.Choose(panel));
    // Without a watched advertisement this branch is skipped, and the extra list, if there is one,
    // follows the first pick directly.
    if (c.watched) {
      EXPECT_EQ(jinn.GetJinnState(), c.stateAfterFirst);
      ASSERT_TRUE(panel.isOfferShown());
      screen.Watch(panel, *c.watched);
    }
    if (c.extraList) {
      EXPECT_EQ(jinn.GetJinnState(), Angel::kExtraGiven);
      EXPECT_TRUE(panel.isOpen());
      // Choose waits for a new reveal, as the extra list shows its buttons one after another like
      // the first.
      ASSERT_TRUE(screen.Choose(panel)) << "the extra blessing's list";
    } else if (!c.watched) {
      EXPECT_EQ(jinn.GetJinnState(), c.stateAfterFirst);
    }
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(jinn.GetJinnState(), c.finalState);
    // Read separately from the live jinn, so a state that changes on him without reaching the save
    // is caught.
    EXPECT_EQ(run::LevelProgressSave::GetJihnState(0), c.finalState) << "the in-run save";
    EXPECT_EQ(!jinn.IsAllPerksGot(), c.stillTouchable);
    EXPECT_EQ(Sent("JihnADSWatching") - before, c.sent);
  }
}

// Unlike the jinn, the girl ends in the same state in every row, even after a skipped
// advertisement. Another difference is the tutorial row, where her offer still appears and can be
// watched.
TEST(NpcPanels, TheGirlEndsDoneForEachWayThroughTheExtraPerk) {
  struct Case {
    const char* name;
    bool tutorialPassed, pass, adsOnDevice;
    std::optional<Outcome> watched;
    bool extraList;
    std::size_t sent;
  };
  const Case cases[] = {
      {"an active pass", true, true, true, std::nullopt, true, 1},
      {"a watched advertisement", true, false, true, Outcome::Finish, true, 1},
      {"a skipped advertisement", true, false, true, Outcome::Skip, false, 0},
      {"no advertisements on the device", true, false, false, std::nullopt, false, 0},
      {"the tutorial not passed", false, false, true, Outcome::Finish, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NpcScreen screen(c.tutorialPassed, c.pass, c.adsOnDevice);
    ui::GirlPanel& panel = *screen.side.girlPanel;
    Girl& girl = *screen.side.girl;
    const std::size_t before = Sent("StartPerkADSWatching");
    screen.Touch(kGirlAt);
    ASSERT_TRUE(panel.isOpen());
    ASSERT_TRUE(screen.Choose(panel));
    // One pick brings the count to 0, so she starts with a single free perk unless a test sets
    // another number.
    EXPECT_EQ(girl.freePerks(), 0);
    if (c.watched) {
      EXPECT_EQ(Girl::SavedState(), Girl::kStateFreeTaken);
      EXPECT_TRUE(girl.isSignGreen());
      ASSERT_TRUE(panel.isOfferShown());
      screen.Watch(panel, *c.watched);
    }
    if (c.extraList) {
      EXPECT_TRUE(panel.isOpen());
      // True before the extra perk has been picked: the list is still open, but nothing is left to
      // come after it.
      EXPECT_TRUE(girl.IsAllPerksGot()) << "the extra perk is her last";
      ASSERT_TRUE(screen.Choose(panel)) << "the extra perk's list";
    }
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(Girl::SavedState(), Girl::kStateDone);
    EXPECT_TRUE(girl.IsAllPerksGot());
    EXPECT_FALSE(girl.isSignShown());
    EXPECT_EQ(Sent("StartPerkADSWatching") - before, c.sent);
  }
}

TEST(NpcPanels, ClosingTheGirlsPanelAtAnyPointEndsHerForTheRun) {
  // The stages build on each other: no pick, one pick, two picks, then two picks and a second
  // touch. The close button is pressed at the stage reached.
  enum class At { FirstList, SecondFreeList, Offer, OfferTouchedAgain };
  for (At at : {At::FirstList, At::SecondFreeList, At::Offer, At::OfferTouchedAgain}) {
    SCOPED_TRACE(static_cast<int>(at));
    NpcScreen screen;
    ui::GirlPanel& panel = *screen.side.girlPanel;
    Girl& girl = *screen.side.girl;
    // Two free perks are needed for the second free list to exist. The offer then appears after
    // the second pick instead of the first.
    girl.set_freePerks(2);
    screen.Touch(kGirlAt);
    ASSERT_TRUE(panel.isOpen());
    if (at != At::FirstList) {
      ASSERT_TRUE(screen.Choose(panel));
      EXPECT_FALSE(panel.isOfferShown()) << "a second free list before the offer";
    }
    if (at == At::Offer || at == At::OfferTouchedAgain) {
      ASSERT_TRUE(screen.Choose(panel));
      ASSERT_TRUE(panel.isOfferShown());
    }
    if (at == At::OfferTouchedAgain) {
      // Touched while open: nothing changes, the offer stays.
      screen.Touch(kGirlAt);
      EXPECT_TRUE(panel.isOfferShown());
      EXPECT_EQ(girl.freePerks(), 0);
    }
    screen.Press(NpcSide::CloseButton(panel));
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(Girl::SavedState(), Girl::kStateDone);
    EXPECT_TRUE(girl.IsAllPerksGot());
    // A fresh arrival after closing, which shows that she stays finished and the panel is not just
    // closed for the moment.
    screen.Touch(kGirlAt);
    EXPECT_FALSE(panel.isOpen()) << "she has nothing more to give";
  }
}

TEST(NpcPanels, TwoFreePerksShowTwoFreeListsAndAChoiceElsewhereLeavesHerCount) {
  NpcScreen screen;
  ui::GirlPanel& panel = *screen.side.girlPanel;
  Girl& girl = *screen.side.girl;
  girl.set_freePerks(2);
  // A perk chosen while her panel is closed is not hers.
  core::GlobalEventManager::Get().GetEvent<perks::PerkChooseEvent>().Publish(false);
  EXPECT_EQ(girl.freePerks(), 2);
  screen.Touch(kGirlAt);
  ASSERT_TRUE(screen.Choose(panel));
  EXPECT_EQ(girl.freePerks(), 1);
  // All three buttons must be revealed before they are counted. Choose below waits again by
  // itself.
  screen.WaitForTheOffer();
  EXPECT_EQ(NpcSide::Buttons(panel).size(), 3u) << "the second free list";
  EXPECT_FALSE(panel.isOfferShown());
  ASSERT_TRUE(screen.Choose(panel));
  EXPECT_EQ(girl.freePerks(), 0);
  EXPECT_TRUE(panel.isOfferShown());
}

// Her perks are no level-up: a level-up still waiting keeps its count, and her list left unpicked is
// not saved as the offer the level-up window restores in the next scene.
TEST(NpcPanels, TheGirlsPerksLeaveTheLevelUpWindowsChoicesAndSavedOfferAlone) {
  NpcScreen screen;
  perks::LevelupPanelController* levelUps = screen.side.levelUp->controller();
  ASSERT_NE(levelUps, nullptr);
  // Stands for one level-up not yet spent. Were her pick counted as a level-up, this number would
  // drop to 0.
  levelUps->set_levels(1);
  screen.side.girl->set_freePerks(2);
  screen.Touch(kGirlAt);
  ASSERT_TRUE(screen.Choose(*screen.side.girlPanel));
  screen.WaitForTheOffer();
  ASSERT_EQ(NpcSide::Buttons(*screen.side.girlPanel).size(), 3u) << "her second list";
  // Closed with the second list unpicked, the moment at which that list could wrongly end up in
  // the save.
  screen.Press(NpcSide::CloseButton(*screen.side.girlPanel));
  EXPECT_EQ(levelUps->levels(), 1);
  EXPECT_FALSE(screen.side.levelUp->isShown());
  EXPECT_TRUE(run::LevelProgressSave::LoadLvlUpPerks().empty());
}

TEST(NpcPanels, ATouchWhileTheBlessingIsOpenChangesNothingAndASkipOffersTheAdvertisementAgain) {
  NpcScreen screen;
  ui::BlessingPanel& panel = *screen.side.blessing;
  Angel& jinn = *screen.side.jinn;
  // A second jinn, 20 units from the first and away from the hero's path, so only the event
  // published below brings him in.
  Angel& other =
      *engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate)->Instantiate(engine::Vector3(-20, 0, 20)).GetComponent<Angel>();
  // A different id keeps his saved state apart from that of the first jinn, who has 0.
  other.SetID(1);
  screen.world.Step();
  screen.Touch(kJinnAt);
  ASSERT_TRUE(panel.isOpen());
  core::GlobalEventManager::Get().GetEvent<dungeon::AngelInteractEvent>().Publish(&other);
  EXPECT_EQ(ui::BlessingPanel::GetCurAngel(), &jinn);
  ASSERT_TRUE(screen.Choose(panel));
  // The pick has to go to the jinn who opened the panel, not to the one named by the later event.
  EXPECT_EQ(other.GetJinnState(), Angel::kUnused);
  ASSERT_TRUE(panel.isOfferShown());
  screen.Watch(panel, Outcome::Skip);
  EXPECT_FALSE(panel.isOpen());
  EXPECT_EQ(jinn.GetJinnState(), Angel::kBlessed);
  // Touched again: the title, and the offer half a second later.
  screen.Touch(kJinnAt);
  EXPECT_TRUE(panel.isOpen());
  screen.world.RunFor(ui::BlessingPanel::kOfferDelay);
  EXPECT_TRUE(panel.isOfferShown());
  // The first blessing is already taken, so the reopened panel must lead to the offer without
  // listing perks.
  EXPECT_TRUE(NpcSide::Buttons(panel).empty()) << "no blessing before the advertisement";
}

TEST(NpcPanels, OnePlayersBlessingLeavesTheOtherPlayersJinnAsItWas) {
  testing_support::TestWorld world{2};
  NpcSide sides[2];
  for (int client = 0; client < 2; ++client) {
    // The context lasts for one pass of the loop, so each side's objects land in their own
    // client's world.
    engine::ContextScope in(world.client(client));
    sides[client].Build(true, false, true);
  }
  world.Step();
  // Moves the hero inside that client's context, but runs time outside it, since the world steps
  // both clients together.
  auto touch = [&](int client, engine::Vector3 at) {
    world.In(client, [&] { sides[client].hero->transform().set_position(at); });
    world.RunFor(0.2);
    world.In(client, [&] { sides[client].hero->transform().set_position(engine::Vector3(-20, 0, -20)); });
    world.RunFor(0.2);
  };
  auto choose = [&](int client) {
    world.RunFor(0.3 + 3 * perks::LevelupPanelController::kRevealSeconds + 0.3);
    // A return inside the inner lambda leaves only that lambda, so this flag carries the result
    // out. It stays false when no button is shown.
    bool chosen = false;
    world.In(client, [&] {
      std::vector<perks::LevelupButtonController*> buttons = NpcSide::Buttons(*sides[client].blessing);
      if (buttons.empty()) return;
      buttons[0]->ApplyEffect();
      chosen = true;
    });
    world.Step();
    return chosen;
  };
  // The second player blesses first: the jinn turns green on that screen only.
  touch(1, kJinnAt);
  ASSERT_TRUE(choose(1));
  world.In(0, [&] {
    EXPECT_FALSE(sides[0].blessing->isOpen());
    EXPECT_EQ(sides[0].jinn->GetJinnState(), Angel::kUnused);
    // The argument is the jinn's id, not the client. Both screens use id 0, and the current
    // context decides whose save is read.
    EXPECT_EQ(run::LevelProgressSave::GetJihnState(0), Angel::kUnused);
  });
  // The pick leaves the advertisement offer open, so it is closed here. Otherwise the later check
  // that this panel is shut could not hold.
  world.In(1, [&] { sides[1].blessing->Hide(); });
  // The first player then takes the blessing, and closes without the extra one.
  touch(0, kJinnAt);
  ASSERT_TRUE(choose(0));
  world.In(0, [&] {
    EXPECT_EQ(sides[0].jinn->GetJinnState(), Angel::kBlessed);
    sides[0].blessing->Hide();
  });
  // Seen from the second player: the first player's visit must neither reopen this panel nor use
  // up this jinn.
  world.In(1, [&] {
    EXPECT_EQ(sides[1].jinn->GetJinnState(), Angel::kBlessed);
    EXPECT_FALSE(sides[1].blessing->isOpen());
    EXPECT_FALSE(sides[1].jinn->IsAllPerksGot()) << "still green and touchable";
  });
}

}  // namespace
