/*
 * Drives the menu's screen stack and the loader that reopens a saved screen. The stack tests call
 * static add and remove functions or publish panel events, then read visibility back from the
 * canvas groups. The restore tests save a screen, publish the saved-run check and step the world,
 * while a recorder subscribed to the event bus notes what arrives and in which frame. Recorders
 * subscribe before the check is published, because order and frame stamps are what gets compared.
 * Both static calls and bus lookups run inside a context scope for client 0 of a test world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/HeroSkinOfferData.h"
#include "src/offers/OffersEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/social/GroupController.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/menu/MainMenuUIStateEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/core/events/Subscriptions.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::MainMenuScreensManager;

// Supplies a world and bare canvas groups that stand in for menu screens, so the stack is tested
// without real panels.
struct ScreenStack : ::testing::Test {
  // The returned pointer refers to a component of the created object, so it must not be used once
  // that object is destroyed.
  engine::CanvasGroup* Screen(const char* name) {
    engine::GameObject& screen = engine::GameObject::Create(name);
    screen.AddComponent<engine::RectTransform>();
    return &screen.AddComponent<engine::CanvasGroup>();
  }
  // The three properties must agree. A group at alpha 0.5 is neither Shown nor Hidden, so a
  // half-changed screen fails both checks.
  static bool Shown(const engine::CanvasGroup* group) {
    return group->alpha() == 1 && group->interactable() && group->blocksRaycasts();
  }
  static bool Hidden(const engine::CanvasGroup* group) {
    return group->alpha() == 0 && !group->interactable() && !group->blocksRaycasts();
  }

  // Must stay declared before scope: members are built in order and scope's initializer calls
  // world.client(0). On teardown the scope ends first, while the world is still alive.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(ScreenStack, OnlyTheTopScreenShowsAndTheMainScreenOnlyWhileNothingIsStacked) {
  auto& manager = testing_support::InstantiatePanel<MainMenuScreensManager>("MainScreen");
  engine::CanvasGroup* main = manager.gameObject().GetComponent<engine::CanvasGroup>();
  engine::CanvasGroup* a = Screen("A");
  engine::CanvasGroup* b = Screen("B");
  engine::CanvasGroup* never = Screen("Never");

  // The first stacked screen takes over from the main screen, which hides but is not counted in
  // activeScreenCount.
  MainMenuScreensManager::AddToActiveScreens(*a);
  EXPECT_TRUE(Hidden(main));
  EXPECT_TRUE(Shown(a));

  // stacking a stacked screen touches nothing, not even the top's look
  a->set_alpha(0.5f);
  // The 0.5 is a marker. Had the repeated add applied the shown look again, alpha would be back at
  // 1; the count of 1 shows that no second entry was made.
  MainMenuScreensManager::AddToActiveScreens(*a);
  EXPECT_EQ(a->alpha(), 0.5f);
  EXPECT_EQ(manager.activeScreenCount(), 1);
  // The manager left the marker in place, so the test restores full alpha itself before going on.
  a->set_alpha(1);

  // A is now covered but still stacked, which is why the count below is 2 while only B shows.
  MainMenuScreensManager::AddToActiveScreens(*b);
  EXPECT_TRUE(Hidden(a));
  EXPECT_TRUE(Shown(b));
  EXPECT_TRUE(Hidden(main));

  // a screen never stacked: nothing happens
  b->set_alpha(0.5f);
  MainMenuScreensManager::RemoveFromActiveScreens(*never);
  EXPECT_EQ(b->alpha(), 0.5f);
  EXPECT_EQ(manager.activeScreenCount(), 2);

  // the one below the top goes; the top stays visible
  MainMenuScreensManager::RemoveFromActiveScreens(*a);
  // B still carried the 0.5 marker and Shown requires exactly 1, so this passes only if removing A
  // from beneath also applies the shown look to the top.
  EXPECT_TRUE(Shown(b));
  EXPECT_EQ(manager.visible(), b);
  EXPECT_EQ(manager.activeScreenCount(), 1);

  // With the last entry gone, the manager hides B and falls back to the main screen.
  MainMenuScreensManager::RemoveFromActiveScreens(*b);
  EXPECT_TRUE(Hidden(b));
  EXPECT_TRUE(Shown(main));
  EXPECT_EQ(manager.visible(), main);
}

TEST_F(ScreenStack, ADestroyedStackedScreenIsForgottenAndCallsWithoutAMenuDoNothing) {
  engine::CanvasGroup* a = Screen("A");
  // No manager exists yet. With one, the removal would hide A and leave alpha at 0, so the
  // untouched value of 1 shows that both calls had no effect.
  MainMenuScreensManager::AddToActiveScreens(*a);
  MainMenuScreensManager::RemoveFromActiveScreens(*a);
  EXPECT_EQ(a->alpha(), 1) << "no menu, no stack";

  auto& manager = testing_support::InstantiatePanel<MainMenuScreensManager>("MainScreen");
  engine::CanvasGroup* main = manager.gameObject().GetComponent<engine::CanvasGroup>();
  engine::CanvasGroup* b = Screen("B");
  MainMenuScreensManager::AddToActiveScreens(*a);
  MainMenuScreensManager::AddToActiveScreens(*b);
  // B is destroyed while on top, without a Remove call. visible() must then answer with A, which
  // was covered until now, and not with the dead group.
  world.client(0).world().DestroyImmediate(b->gameObject());
  EXPECT_EQ(manager.visible(), a);
  MainMenuScreensManager::RemoveFromActiveScreens(*a);
  // One Remove call was made for two added screens, so a count of 0 means the destroyed B no
  // longer counts either.
  EXPECT_EQ(manager.activeScreenCount(), 0);
  EXPECT_TRUE(Shown(main));
}

// What the menu's screens hear during a restore, in order, with the frame each came in.
struct Heard {
  std::vector<std::string> events;
  // Set by the test's loop, not by the handlers. It starts at 0, so an event raised directly by
  // the first publish gets the same stamp as one from the first step.
  int frame = 0;
  void Add(const std::string& name) { events.push_back(std::to_string(frame) + ":" + name); }
  void Character() { Add("character"); }
  void ChangeHero() { Add("changeHero"); }
  // The hero itself is not recorded: no case expects this line, so its mere presence fails the
  // case with the unknown hero.
  void HeroSelect(player::HeroData* const&) { Add("heroSelect"); }
  void GameEvents() { Add("gameEvents"); }
  void TrainingUnload(const std::string& key) { Add("unload " + key); }
};

TEST_F(ScreenStack, TheSavedScreenReopensOnceAfterTheSavedRunCheck) {
  using ui::MainMenuUIStateLoader;
  struct Case {
    const char* name;
    // A plain function pointer is enough because these lambdas capture nothing.
    void (*save)();
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"trials window", [] { MainMenuUIStateLoader::SetGameEventsListWindow(); }, {"1:gameEvents"}},
      {"ninja offer", [] { MainMenuUIStateLoader::SetNinjaOfferWindow(); }, {"1:unload ninjaOfferWindow"}},
      {"a hero the roster lacks: the panels open, no hero is picked",
       [] { MainMenuUIStateLoader::SetSelectHeroPanelScreen("tkNobody"); }, {"0:character", "1:changeHero"}},
      {"the later try button wins",
       [] {
         // This save is replaced by the next one, so neither "character" nor "changeHero" may be
         // heard.
         MainMenuUIStateLoader::SetSelectHeroPanelScreen("tkNinja");
         MainMenuUIStateLoader::SetGameEventsListWindow();
       },
       {"1:gameEvents"}},
      {"nothing saved", [] {}, {}},
  };
  for (const Case& c : cases) {
    // Each case uses a world and scope of its own instead of the fixture's, and the bus is looked
    // up only once that scope is in place.
    testing_support::TestWorld caseWorld;
    engine::ContextScope caseScope(caseWorld.client(0));
    Heard heard;
    core::GlobalEventManager& bus = core::GlobalEventManager::Get();
    bus.GetEvent<items::CharacterButtonClickEvent>().Subscribe(&heard, &Heard::Character);
    bus.GetEvent<heroes::OnChangeHeroButtonClickEvent>().Subscribe(&heard, &Heard::ChangeHero);
    bus.GetEvent<heroes::OnHeroSelectEvent>().Subscribe(&heard, &Heard::HeroSelect);
    bus.GetEvent<events::OnGameEventsButtonClickEvent>().Subscribe(&heard, &Heard::GameEvents);
    bus.GetEvent<ui::OnTrainingZoneUnloadEvent>().Subscribe(&heard, &Heard::TrainingUnload);

    // Saved before a loader component exists, so the request has to be held outside the component.
    c.save();
    engine::GameObject::Create("Menu").AddComponent<MainMenuUIStateLoader>();
    // Gives the new loader a frame in which it could act too early; it has to wait for the check
    // event.
    caseWorld.Step();
    EXPECT_TRUE(heard.events.empty()) << c.name << ": nothing before the saved-run check";
    // Publishes the check twice without clearing the recorder. The first round must produce the
    // expected lines and the second must add none.
    for (int check = 0; check < 2; ++check) {
      bus.GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
      // The latest stamp expected here is 1, so four steps leave room to catch a line that arrives
      // late.
      for (heard.frame = 0; heard.frame < 4; ++heard.frame) caseWorld.Step();
      if (check == 0) {
        EXPECT_EQ(heard.events, c.heard) << c.name;
        // The request is used up by the first restore, even where the hero was not found and no
        // pick followed.
        EXPECT_FALSE(MainMenuUIStateLoader::IsActiveScreenExists()) << c.name;
      } else {
        EXPECT_EQ(heard.events, c.heard) << c.name << ": restored once only";
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(ScreenStack, TheHeroesScreenAndChestOpeningsCoverTheVisibleScreenAndLeaveTheStackAsItIs) {
  auto& manager = testing_support::InstantiatePanel<MainMenuScreensManager>("MainScreen");
  engine::CanvasGroup* main = manager.gameObject().GetComponent<engine::CanvasGroup>();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // With nothing stacked the visible screen is the main one, so opening the heroes panel hides
  // that and closing brings it back.
  bus.GetEvent<heroes::OnHeroPanelOpenEvent>().Publish();
  EXPECT_TRUE(Hidden(main));
  bus.GetEvent<heroes::OnHeroPanelCloseEvent>().Publish();
  EXPECT_TRUE(Shown(main));

  engine::CanvasGroup* a = Screen("A");
  MainMenuScreensManager::AddToActiveScreens(*a);
  // Here A is the visible screen. The chest panel covers it without becoming an entry, so the
  // count stays at 1.
  bus.GetEvent<shop::OnOpenChestPanelEvent>().Publish();
  EXPECT_TRUE(Hidden(a));
  EXPECT_TRUE(Hidden(main));
  EXPECT_EQ(manager.activeScreenCount(), 1);
  bus.GetEvent<shop::OnCloseChestPanelEvent>().Publish();
  EXPECT_TRUE(Shown(a));
  // Closing the cover restores the top of the stack, not the main screen.
  EXPECT_TRUE(Hidden(main));
  EXPECT_EQ(manager.visible(), a);
}

// What the try buttons' screens hear when they reopen, each line "frame:what", "*" for a frame
// the shop's opening time decides.
struct TryScreensHeard {
  std::vector<std::string> events;
  int frame = 0;
  // Joins frame and text with a colon, for example "3:shop". SameHeard splits at the first colon,
  // so the frame number has to come first.
  void Add(const std::string& what) { events.push_back(std::to_string(frame) + ":" + what); }
  void UnlockOffer() { Add("unlockOffer"); }
  void Pass() { Add("pass"); }
  void Shop() { Add("shop"); }
  void SkinsTab() { Add("skinsTab"); }
  // The window name is part of the line because it tells the two passes apart:
  // battlePassHeroSkinPanel against heroicPassHeroSkinPanel.
  void SkinInfo(const heroes::HeroSkinInfoRequest& r) {
    Add("skinInfo " + r.hero->heroName + " " + r.skinName + " " + std::to_string(r.tier) + " " + r.windowName);
  }
  void HeroInfo(const player::HeroConfig* const& hero) { Add("heroInfo " + hero->heroName); }
  void SkinOffer(const offers::HeroSkinOfferData& o) {
    Add("skinOffer " + o.heroConfig->heroName + " " + o.skinName + " " + std::to_string(o.price));
  }
  // A null event is written as "none", so it shows up as a mismatch in the comparison instead of
  // being dereferenced.
  void EventSelect(const std::shared_ptr<events::GameEventChallengeData>& e) { Add("select " + (e ? e->eventName : "none")); }
  void EventPlay(const std::shared_ptr<events::GameEventChallengeData>& e) { Add("play " + (e ? e->eventName : "none")); }
};

// Compares in order, after the sizes match, since the loop indexes both lists. A wanted
// "*:skinsTab" accepts "17:skinsTab", because both sides are reduced to ":skinsTab"; a line
// without the star must match its frame too.
bool SameHeard(const std::vector<std::string>& heard, const std::vector<std::string>& wanted) {
  if (heard.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const std::string& w = wanted[i];
    // The conditional binds more loosely than the comparisons, so this reads as: for a starred
    // line compare the tails, otherwise compare the whole lines.
    if (w.rfind("*:", 0) == 0 ? heard[i].substr(heard[i].find(':')) != w.substr(1) : heard[i] != w) return false;
  }
  return true;
}

struct MenuRestore : testing_support::RosterFixture {};

TEST_F(MenuRestore, EachTryButtonsScreenReopensThroughTheEventsOfTheWindowsThereAre) {
  using ui::MainMenuUIStateLoader;
  Ready();
  struct Case {
    const char* name;
    // Needs std::function rather than a function pointer because the skin offer case captures the
    // fixture to reach Hero(1).
    std::function<void()> save;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"hero unlock offer", [] { MainMenuUIStateLoader::SetHeroUnlockOfferPanel(); }, {"0:unlockOffer"}},
      {"battle pass skin",
       [] { MainMenuUIStateLoader::SetBattlePassSkinInfoPanel("tkNinja", "tkNinjaShadowSkin", 7); },
       {"0:pass", "2:skinInfo tkNinja tkNinjaShadowSkin 7 battlePassHeroSkinPanel"}},
      {"battle pass hero", [] { MainMenuUIStateLoader::SetBattlePassHeroInfoPanel("tkRobot", ""); },
       {"0:pass", "2:heroInfo tkRobot"}},
      {"heroic pass skin: its pass window comes later, the skin opens alone",
       [] { MainMenuUIStateLoader::SetHeroicPassSkinInfoPanel("tkMage", "tkMageWinterSkin", 3); },
       {"2:skinInfo tkMage tkMageWinterSkin 3 heroicPassHeroSkinPanel"}},
      {"skin offer",
       [this] {
         // The offer carries a pointer to the roster's hero, and the recorder reads the name
         // through it. The shop, tab and offer must still come in that order, though only the
         // shop's frame is fixed.
         MainMenuUIStateLoader::SetHeroSkinOfferWindow(offers::HeroSkinOfferData{&Hero(1), "tkNinjaShadowSkin", "", 300, false});
       },
       {"3:shop", "*:skinsTab", "*:skinOffer tkNinja tkNinjaShadowSkin 300"}},
      {"heroic pass window without a current event: nothing opens",
       [] {
         // Overrides the event that the loop sets just before the save. The loop sets it again for
         // the next case.
         events::GameEventsManager::Get().SetCurrentEvent(nullptr);
         MainMenuUIStateLoader::SetHeroicPassWindow();
       },
       {}},
      {"heroic pass window alone: the current event's screen", [] { MainMenuUIStateLoader::SetHeroicPassWindow(); },
       {"1:select tkHeroicChallenge"}},
      {"heroic pass window in a party: its play panel a frame later",
       [] {
         // Being in a group is what adds the "play" line one frame after "select"; the loop clears
         // the group before each case.
         social::GroupController::SetGroup(true, {"lead", "me"});
         MainMenuUIStateLoader::SetHeroicPassWindow();
       },
       {"1:select tkHeroicChallenge", "2:play tkHeroicChallenge"}},
      {"a hero the catalogue lacks: the pass opens, no hero window",
       [] { MainMenuUIStateLoader::SetBattlePassHeroInfoPanel("tkNobody", ""); }, {"0:pass"}},
      {"the later try button wins",
       [] {
         MainMenuUIStateLoader::SetBattlePassSkinInfoPanel("tkNinja", "tkNinjaShadowSkin", 7);
         MainMenuUIStateLoader::SetHeroUnlockOfferPanel();
       },
       {"0:unlockOffer"}},
  };
  // One loader serves the whole table, so a request left over from one case would reach the next;
  // the last check in the loop guards against that.
  engine::GameObject::Create("Menu").AddComponent<MainMenuUIStateLoader>();
  auto played = std::make_shared<events::GameEventChallengeData>();
  played->eventName = "tkHeroicChallenge";
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Event and group are reset for each case because two of the cases change them.
    events::GameEventsManager::Get().SetCurrentEvent(played);
    social::GroupController::SetGroup(false, {});
    TryScreensHeard heard;
    // Declared after heard and so destroyed before it, while the recorder that the handlers point
    // to is still alive.
    core::Subscriptions subs;
    subs.Add<offers::OnHeroUnlockOfferShowEvent>(&heard, &TryScreensHeard::UnlockOffer);
    subs.Add<progression::OnOpenBattlePassPanelClickEvent>(&heard, &TryScreensHeard::Pass);
    subs.Add<shop::ShopButtonClickEvent>(&heard, &TryScreensHeard::Shop);
    subs.Add<shop::OnSkinsTabClickEvent>(&heard, &TryScreensHeard::SkinsTab);
    subs.Add<heroes::OnHeroSkinInfoClickEvent>(&heard, &TryScreensHeard::SkinInfo);
    subs.Add<heroes::OnHeroInfoClickEvent>(&heard, &TryScreensHeard::HeroInfo);
    subs.Add<offers::OnHeroSkinOfferClickEvent>(&heard, &TryScreensHeard::SkinOffer);
    subs.Add<events::OnGameEventSelectButtonClickEvent>(&heard, &TryScreensHeard::EventSelect);
    subs.Add<events::OnHeroicPassPlayClickEvent>(&heard, &TryScreensHeard::EventPlay);
    c.save();
    // The request must be pending even in cases where nothing will open, such as the one without a
    // current event.
    EXPECT_TRUE(MainMenuUIStateLoader::IsActiveScreenExists());
    bus.GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
    // past the shop's quarter second at any frame length the world steps
    for (heard.frame = 0; heard.frame < 60; ++heard.frame) world.Step();
    EXPECT_TRUE(SameHeard(heard.events, c.heard)) << ::testing::PrintToString(heard.events);
    // An unknown hero or a missing event also uses up the request, so it is not tried again at the
    // next check.
    EXPECT_FALSE(MainMenuUIStateLoader::IsActiveScreenExists());
  }
}

}  // namespace
