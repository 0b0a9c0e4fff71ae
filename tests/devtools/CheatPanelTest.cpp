/*
 * Drives the developer cheat panel through its button handlers and checks what they leave behind
 * in the stored prefs, the event bus, the quality settings, the page tree and a live run. Handlers
 * on the fixtures record published events as counters, strings or values, so a test compares what
 * was announced as well as what was saved. Three fixtures share the pattern of turning the
 * developer setting on and getting a panel: one around a fake loaded store, one around a small
 * hero roster, one around an offline run. Tests that read or write stored values call Load first,
 * and table-driven tests clear their records before the action they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/DeviceSettings.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/CrashReporter.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/core/data/AccountLevelData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/devtools/cheats/CheatPanelPages.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "src/shop/DailyRewardsController.h"
#include "src/social/GroupEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/Tokens.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using devtools::CheatPanel;

// 2025-06-15 23:00:00 UTC.
constexpr std::int64_t kAt = 1'750'028'400;
constexpr std::int64_t kDay = 24 * 3600;

// One client with a loaded store, the developer setting on and the panel from its layout.
struct CheatPanelFixture : ::testing::Test {
  // The body runs after the member initialisers, so the world and its client context already exist
  // when the panel is instantiated. No store is loaded here; tests that need stored values call
  // Load themselves.
  CheatPanelFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    core::TimeManager::SetServerTime(kAt);
    devtools::DeveloperSetting::SetOn(true);
    // The days come through a callback, so the value is looked up when asked for. That lets the
    // constructor run before Load and lets later changes to CheatDays show at once.
    CheatPanel::SetDaysReader([] { return NetworkPrefs::GetInt("CheatDays"); });
    panel = &testing_support::InstantiatePanel<CheatPanel>("CheatPanel");
  }
  // Call this before touching NetworkPrefs. It may run several times in one test, as the account
  // experience cases do, and then replaces the values with those of the next case.
  void Load(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
  }
  // The daily rewards as they stand after a load with the next reward due at nextAt.
  bool CanClaimDueAt(std::int64_t nextAt) {
    // Needs a loaded store. The due time is written before the controller is created and
    // initialised, so that it starts from this value.
    NetworkPrefs::SetLong("DailyRewardTime", nextAt);
    auto& daily = engine::GameObject::Create("Daily").AddComponent<shop::DailyRewardsController>();
    daily.Init();
    // The controller is told that the A/B tests are ready before the answer is read.
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    const bool can = shop::DailyRewardsController::CanGetReward();
    // The answer is kept in a local first, then the controller is destroyed and the world stepped,
    // so the next call in the same test builds its own controller instead of meeting this one.
    engine::Destroy(daily.gameObject());
    world.Step();
    return can;
  }

  void OnGoldChange() { ++goldChanges; }
  void OnAccountLevelUpdate() { ++accountUpdates; }
  // The three party handlers write to one vector with a verb in front, so a single comparison
  // checks the kinds, the ids, the invite flag and the order.
  void OnInvite(const std::pair<std::string, bool>& invite) { party.push_back("invite " + invite.first + (invite.second ? " 1" : " 0")); }
  void OnExclude(const std::string& id) { party.push_back("exclude " + id); }
  void OnLeave(const std::string& id) { party.push_back("leave " + id); }
  void OnHeroicPassUpdate(const bool& full) { heroicUpdates.push_back(full); }
  void OnGotItem(const shop::GotItem& g) { got.push_back(g); }

  // The world must be declared before the scope, because members are initialised in declaration
  // order and the scope takes its client from the world.
  testing_support::TestWorld world{1, 60.0f};
  engine::ContextScope scope{world.client(0)};
  CheatPanel* panel = nullptr;
  int goldChanges = 0;
  int accountUpdates = 0;
  std::vector<std::string> party;
  std::vector<bool> heroicUpdates;
  std::vector<shop::GotItem> got;
  // Declared last and therefore destroyed first, while the counters and vectors that the handlers
  // write to still exist.
  core::Subscriptions subs;
};

TEST_F(CheatPanelFixture, DaysAddUpResetAndMoveDailyRewardsOnceWhileTheSettingIsOn) {
  Load({{"CanShowDailyRewards", 1}, {"GameRunsCount", 3}});
  EXPECT_EQ(CheatPanel::GetDays(), 0);  // absent
  // With no offset the clock stands at kAt, nearly two days short of this due time.
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));

  panel->AddDay(3);
  panel->AddDay(-1);
  // The steps are summed in the store: 3 - 1 = 2.
  EXPECT_EQ(NetworkPrefs::GetInt("CheatDays"), 2);
  EXPECT_EQ(CheatPanel::GetDays(), 2);
  // Two days on, not four: the clock and the rewards count the offset once between them.
  EXPECT_EQ(shop::DailyRewardsController::Now().Date().Ticks(),
            core::TimeManager::UtcNow().AddDays(2).Date().Ticks());
  // With the two-day offset the clock reads kAt + 2 days, one minute past the due time.
  EXPECT_TRUE(CanClaimDueAt(kAt + 2 * kDay - 60));
  // Due an hour after the shifted clock, so two days are not enough. Counting the offset twice
  // would give four days and wrongly allow the claim, which the previous check alone would not
  // catch.
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay + 3600));

  // Off, the stored offset stays but no clock reads it.
  devtools::DeveloperSetting::SetOn(false);
  // Zero here comes from the setting, not from the store, where the 2 has not been cleared yet.
  EXPECT_EQ(CheatPanel::GetDays(), 0);
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));
  devtools::DeveloperSetting::SetOn(true);

  panel->ResetDays();
  EXPECT_EQ(NetworkPrefs::GetInt("CheatDays"), 0);
  EXPECT_EQ(CheatPanel::GetDays(), 0);
  EXPECT_FALSE(CanClaimDueAt(kAt + 2 * kDay - 60));
}

TEST_F(CheatPanelFixture, CurrencyButtonsAddTheirAmounts) {
  // Non-zero starting balances tell adding from overwriting: 250 + 100000 = 100250 and 7 + 200 =
  // 207.
  Load({{"Gold", 250}, {"SimpleTokens", 7}});
  subs.Add<shop::GoldChangeEvent>(this, &CheatPanelFixture::OnGoldChange);
  panel->AddGold100000();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 100250);
  EXPECT_EQ(goldChanges, 1);
  panel->Add200Tokens();
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 207);
}

TEST_F(CheatPanelFixture, TheItemFieldsGrantOnlyWholeNumbers) {
  Load(engine::Json::object());
  // The item is looked up by name and its ID read from the map, so the cases hold no fixed number
  // that a change to the item data could break.
  const core::Item* blade = core::ItemsMap::Get().GetByName("tkTombBladeEpic");
  ASSERT_NE(blade, nullptr);
  subs.Add<shop::OnGotItemEvent>(this, &CheatPanelFixture::OnGotItem);
  struct Case {
    std::string id, count;
    bool grants;
  };
  const std::string id = std::to_string(blade->ID);
  // One pair grants. The rest cover trailing letters after a valid id, a word, an empty id, a
  // fraction, a zero count and an id expected to match no item.
  const Case cases[] = {
      {id, "2", true}, {id + "x", "2", false}, {id, "two", false}, {"", "1", false},
      {id, "1.5", false}, {id, "0", false}, {"999999", "1", false},
  };
  engine::InputField* idInput = nullptr;
  engine::InputField* countInput = nullptr;
  // The fields are found by the names of their objects in the layout. Renaming either object
  // leaves its pointer null and stops the test at the assertion below.
  for (engine::InputField* field : engine::FindObjectsOfType<engine::InputField>(true)) {
    if (field->gameObject().name() == "ItemId") idInput = field;
    if (field->gameObject().name() == "ItemCount") countInput = field;
  }
  ASSERT_TRUE(idInput && countInput);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " / " + c.count);
    // Without this, the grant from the first case would still be counted in the rejected cases
    // that follow.
    got.clear();
    idInput->set_text(c.id);
    countInput->set_text(c.count);
    panel->GetItemFromFields();
    ASSERT_EQ(got.size(), c.grants ? 1u : 0u);
    if (c.grants) {
      EXPECT_EQ(got[0].item, blade);
      // The fixed 2 matches the single granting case. Another granting case with a different count
      // would need its own expected value.
      EXPECT_EQ(got[0].count, 2);
    }
  }
}

TEST_F(CheatPanelFixture, FrameRateLineReadsTwoDecimalsInItsBandColour) {
  panel->ShowFPS();
  engine::Text* line = panel->fpsText();
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->gameObject().activeInHierarchy());
  const engine::Color red(1, 0, 0, 1);
  const engine::Color yellow(1, 0.92156863f, 0.015686275f, 1);
  const engine::Color green(0, 1, 0, 1);
  struct Case {
    float fps;
    const char* text;
    engine::Color color;
  };
  // The values sit on the band edges: red below 30, yellow from 30, green from 50. So 29.99 is
  // still red while exactly 30 is yellow, and 49.5 is yellow while exactly 50 is green.
  const Case cases[] = {
      {29.99f, "FPS: 29.99", red}, {30, "FPS: 30.00", yellow}, {49.5f, "FPS: 49.50", yellow}, {50, "FPS: 50.00", green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The first frame after a reading counts towards the next one, half a second on.
    panel->CountFrame(CheatPanel::UpdateInterval, c.fps * CheatPanel::UpdateInterval);
    EXPECT_EQ(line->text(), c.text);
    EXPECT_EQ(line->color(), c.color);
  }
  // Between readings the line keeps the last one.
  panel->CountFrame(0.1f, 1);
  // This frame's ratio is 1 / 0.1 = 10, which would read as red if shown. Only 0.1 seconds have
  // passed since the last reading, less than the interval, so the text stays at 50.00.
  EXPECT_EQ(line->text(), "FPS: 50.00");
  panel->HideFPS();
  EXPECT_FALSE(line->gameObject().activeInHierarchy());
}

TEST_F(CheatPanelFixture, EffectSwitchesChangeOnlyTheirGroup) {
  // A default-constructed settings object serves as the starting point, and the checks below rely
  // on its cast, spawn and death effects being on.
  settings::GameQualitySettings all;
  settings::GameQualityController::SetSettings(all);
  panel->ShadowsOff();
  panel->FootDustOff();
  const settings::GameQualitySettings& now = settings::GameQualityController::settings();
  EXPECT_FALSE(now.isShadowsOn);
  EXPECT_FALSE(now.isFootDustOn);
  EXPECT_TRUE(now.isCastFxsOn);
  EXPECT_TRUE(now.isSpawnFxsOn);
  EXPECT_TRUE(now.isDeathFxsOn);
  panel->DeathFxOff();
  panel->ShadowsOn();
  // The settings are read again after the second pair of switches. Foot dust must still be off,
  // which shows that turning shadows back on does not restore the other groups.
  EXPECT_TRUE(settings::GameQualityController::settings().isShadowsOn);
  EXPECT_FALSE(settings::GameQualityController::settings().isDeathFxsOn);
  EXPECT_FALSE(settings::GameQualityController::settings().isFootDustOn);
}

TEST_F(CheatPanelFixture, PassTutorMarksTheTutorialOnce) {
  Load({{"TutorialPassed", 0}});
  panel->PassTutor();
  EXPECT_EQ(NetworkPrefs::GetInt("TutorialPassed"), 1);
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 5);
  // 9 is a marker: a second run of the tutorial step would put 5 back over it.
  shop::Tokens::SaveSimpleTokensGetted(9);
  panel->PassTutor();  // passed: nothing
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 9);
}

TEST_F(CheatPanelFixture, OnePanelOpensAndClosesAndALaterCopyGoes) {
  EXPECT_FALSE(panel->isOpen());
  panel->Open();
  EXPECT_TRUE(panel->isOpen());
  panel->Close();
  EXPECT_FALSE(panel->isOpen());
  engine::GameObject::Create("Copy").AddComponent<CheatPanel>();
  // The copy is given one step to go away before the panels are counted. The first instance must
  // remain the one that Get returns.
  world.Step();
  EXPECT_EQ(engine::FindObjectsOfType<CheatPanel>().size(), 1u);
  EXPECT_EQ(CheatPanel::Get(), panel);
}

// Builds one table row from the experience needed to leave that level and the gold granted on
// reaching it.
core::AccountProgressData Level(int experience, int gold) {
  core::AccountProgressData level;
  level.experience = experience;
  level.reward.gold = gold;
  return level;
}

TEST_F(CheatPanelFixture, AccountExperienceGoesInThirtiethsAndPastTheTableUsesTheLastLevel) {
  // The table is a local whose address is handed to the panel, so it has to stay alive for all the
  // cases below.
  core::AccountLevelData table;
  // Steps of 10, 20 and 30.
  table.list = {Level(300, 0), Level(600, 7), Level(900, 40)};
  panel->set_accountLevelData(&table);
  subs.Add<backend::OnAccountLevelUpdateEvent>(this, &CheatPanelFixture::OnAccountLevelUpdate);
  struct Case {
    const char* name;
    int level;
    const char* progress;
    float experience;
    int wantLevel;
    const char* wantProgress;
    int wantLevelGold;
  };
  // At level 0 a step is 300 / 30 = 10. From 0.00, 25 experience pays for two steps and a started
  // third, giving 30.00. From 295.00, 10 pays for one step to 305: level 1, with the 5 above 300
  // dropped. From 290.00, 15 pays for one step to exactly 300, and the 5 left over buys one step
  // of level 1, 600 / 30 = 20, giving 20.00.
  const Case cases[] = {
      {"nothing", 0, "50.00", 0, 0, "50.00", 0},
      {"negative", 1, "50.00", -40, 1, "50.00", 0},
      {"one buys a whole step", 0, "0.00", 1, 0, "10.00", 0},
      {"steps add up", 0, "0.00", 25, 0, "30.00", 0},
      {"a level up drops what went past and grants the new level", 0, "295.00", 10, 1, "0.00", 7},
      {"what is left after a level up buys the new level's steps", 0, "290.00", 15, 1, "20.00", 7},
      {"past the end: the last requirement and reward", 2, "870.00", 30, 3, "0.00", 40},
      {"far past the end", 5, "0.00", 1, 5, "30.00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // LevelGold goes back to 0 for each case, so the value checked is the reward of that case
    // alone. Progress is stored as text with two decimals, hence the string comparison.
    Load({{"AccountProgressValue", c.progress}, {"LevelGold", 0}});
    backend::AccountLevel::SetCurLevel(c.level);  // the level is read once per launch
    accountUpdates = 0;
    panel->AddAccountExp(c.experience);
    EXPECT_EQ(NetworkPrefs::GetInt("AccountLevel"), c.wantLevel);
    EXPECT_EQ(NetworkPrefs::GetString("AccountProgressValue"), c.wantProgress);
    // The reward is taken from the row of the level just reached: level 1 reads row 1 and gets 7.
    // Level 3 lies past the three rows, so the last one applies and gives 40.
    EXPECT_EQ(NetworkPrefs::GetInt("LevelGold"), c.wantLevelGold);
    // One update is published per call, however many steps it bought, and also when zero or
    // negative experience changed nothing.
    EXPECT_EQ(accountUpdates, 1);
  }
}

TEST_F(CheatPanelFixture, MobsOnSpawnersShowsThenHidesAndTheFrameRateCapsAtSixty) {
  engine::GameObject& view = engine::GameObject::Create("MobsView");
  // The view starts hidden so that the first press has to show it; the same button then hides it.
  view.SetActive(false);
  panel->SetViews(nullptr, &view);
  panel->ShowMobsOnSpawners();
  EXPECT_TRUE(view.activeSelf());
  panel->ShowMobsOnSpawners();
  EXPECT_FALSE(view.activeSelf());

  // The name says 1000, but the rate is held at 60, both in the running application and in the
  // saved device setting.
  panel->SetFps1000();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::DeviceSettings::GetInt("FPSmax"), 60);
  panel->SetFps30();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(engine::DeviceSettings::GetInt("FPSmax"), 30);
}

TEST_F(CheatPanelFixture, HeroicChallengeRowsAnnounceThePassWithOrWithoutAnEvent) {
  Load(engine::Json::object());
  subs.Add<events::OnHeroicPassDataUpdateEvent>(this, &CheatPanelFixture::OnHeroicPassUpdate);
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  manager.SetCurrentEvent(nullptr);
  panel->HeroicChallengeAddPoints(100);
  panel->HeroicChallengeAddNewPoints(100);
  // Adding points announces an update even when there is no event to receive them. The flag sent
  // along is false in every case of this test.
  EXPECT_EQ(heroicUpdates, (std::vector<bool>{false, false}));
  heroicUpdates.clear();
  panel->ActivateheroicPass();  // no event: not even the announcement
  EXPECT_TRUE(heroicUpdates.empty());

  auto event = std::make_shared<events::GameEventChallengeData>();
  manager.SetCurrentEvent(event);
  panel->HeroicChallengeAddPoints(100);
  // The two amounts differ, 100 and 30, so mixing up points and newPoints would show.
  panel->HeroicChallengeAddNewPoints(30);
  panel->ActivateheroicPass();
  EXPECT_EQ(event->points, 100);
  EXPECT_EQ(event->newPoints, 30);
  EXPECT_TRUE(event->isHeroicPassActive);
  EXPECT_EQ(heroicUpdates, (std::vector<bool>{false, false, false}));
  // The manager is reached through a global accessor, so the event is taken out again rather than
  // left set after the test.
  manager.SetCurrentEvent(nullptr);
}

TEST_F(CheatPanelFixture, OnePageShowsAtATimeAndTheEventsPageLaysOverIt) {
  // The panel has to be open first, because the check below uses activeInHierarchy, which is false
  // under an inactive parent.
  panel->Open();
  // The pages component sits on the parent of the object that the panel exposes. A missing object
  // gives null here and fails the assertion instead of crashing the test.
  auto* pages = panel->pages() ? panel->pages()->transform().parent()->gameObject().GetComponent<devtools::CheatPanelPages>() : nullptr;
  ASSERT_NE(pages, nullptr);
  ASSERT_NE(pages->mainMenu.get(), nullptr);
  EXPECT_EQ(pages->curPage(), pages->mainMenu.get());
  const std::vector<engine::GameObject*> all = {
      pages->mainMenu.get(),   pages->resources.get(), pages->hero.get(),       pages->battlepass.get(),
      pages->gameProgress.get(), pages->stage.get(),   pages->network.get(),    pages->data.get(),
      pages->expedition.get(), pages->group.get(),     pages->friends.get(),    pages->perks.get(),
      pages->survival.get(),   pages->abTest.get(),    pages->playground.get(), pages->quests.get(),
      pages->heroes.get(),     pages->quality.get(),   pages->fps.get(),        pages->items.get(),
      pages->heroicChallenge.get(), pages->events.get(), pages->bots.get()};
  // Names come back in the order of the list above, not the order in which pages were opened, so
  // events follows network. Null entries are skipped, which lets a layout leave pages out.
  auto shown = [&] {
    std::vector<std::string> names;
    for (engine::GameObject* page : all) {
      if (page && page->activeInHierarchy()) names.push_back(page->name());
    }
    return names;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{"mainMenu"});
  // Opening items first makes the next check meaningful: network must replace it, not join it.
  pages->Items();
  pages->OpenNetwork();
  EXPECT_EQ(shown(), std::vector<std::string>{"network"});
  pages->ToggleEvents();
  EXPECT_EQ(shown(), (std::vector<std::string>{"network", "events"}));
  // The events page does not become the current page, so closing it leaves network showing.
  EXPECT_EQ(pages->curPage(), pages->network.get());
  pages->ToggleEvents();
  EXPECT_EQ(shown(), std::vector<std::string>{"network"});
}

TEST_F(CheatPanelFixture, TheTestCrashIsRecordedAndTheGameGoesOn) {
  Load({{"Gold", 0}});
  panel->CrashLyticsTest();
  EXPECT_EQ(services::CrashReporter::Get().recordedExceptions(),
            std::vector<std::string>{"test exception please ignore"});
  // Stepping the world and then using another button shows that the exception did not leave the
  // panel unusable.
  world.Step();
  panel->AddGold100000();
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 100000);
  EXPECT_EQ(CheatPanel::Get(), panel);
}

TEST_F(CheatPanelFixture, ThePartyRowsNameThePlayerTypedInTheIdField) {
  subs.Add<social::OnInvitePlayerToGroupClickEvent>(this, &CheatPanelFixture::OnInvite);
  subs.Add<social::OnExcludeFromGroupClickEvent>(this, &CheatPanelFixture::OnExclude);
  subs.Add<social::OnLeaveFromGroupClickEvent>(this, &CheatPanelFixture::OnLeave);
  ASSERT_NE(panel->inputFieldID(), nullptr);
  panel->inputFieldID()->set_text("acc-7");
  panel->InviteToGroup();
  panel->ExcludeFromGroup();
  panel->LeaveFromGroup();
  EXPECT_EQ(party, (std::vector<std::string>{"invite acc-7 1", "exclude acc-7", "leave acc-7"}));
}

// The panel over a small roster: tkMage and tkNinja each have one skin open to all and one to win.
struct CheatPanelRosterFixture : testing_support::RosterFixture {
  // The handlers are subscribed after Ready(), so the list is meant to record what the test does
  // rather than the setup.
  CheatPanelRosterFixture() {
    core::GlobalEventManager::Get();
    devtools::DeveloperSetting::SetOn(true);
    panel = &testing_support::InstantiatePanel<CheatPanel>("CheatPanel");
    Ready();
    subs.Add<heroes::OnNewHeroSkinOpenEvent>(this, &CheatPanelRosterFixture::OnSkin);
    subs.Add<heroes::OnHeroesDataUpdateEvent>(this, &CheatPanelRosterFixture::OnUpdate);
    subs.Add<heroes::OnHeroUnlockEvent>(this, &CheatPanelRosterFixture::OnUnlock);
  }
  // The names are copied into a string at once, so the record does not depend on how long the
  // event arguments live.
  void OnSkin(heroes::OnNewHeroSkinOpenEventArgs* const& args) { heard.push_back(args->heroConfig->heroName + "/" + args->skinName); }
  void OnUpdate() { heard.push_back("update"); }
  void OnUnlock(player::HeroData* const& data) { heard.push_back("unlock " + data->heroName()); }
  // Drops just the update entries. An unlock entry would remain, so comparing the result also
  // fails on an unexpected hero unlock.
  std::vector<std::string> Skins() const {
    std::vector<std::string> skins;
    for (const std::string& entry : heard) {
      if (entry != "update") skins.push_back(entry);
    }
    return skins;
  }

  CheatPanel* panel = nullptr;
  std::vector<std::string> heard;
  core::Subscriptions subs;
};

TEST_F(CheatPanelRosterFixture, UnlockAllSkinsTellsOnlySkinsToWinAndAlwaysEndsWithAnUpdate) {
  ASSERT_EQ(Owned(1), nullptr);
  // The hero is unlocked first so that both heroes are owned when the skins are opened.
  panel->UnlockHero("tkNinja");
  world.Step();
  ASSERT_NE(Owned(1), nullptr);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "update");
  EXPECT_NE(std::find(heard.begin(), heard.end(), "unlock tkNinja"), heard.end());
  heard.clear();
  panel->UnlockAllSkins();
  EXPECT_EQ(Skins(), (std::vector<std::string>{"tkMage/tkMageWinterSkin", "tkNinja/tkNinjaShadowSkin"}));
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "update");

  // With every skin open to all there is none left to win, so no skin event may follow, yet the
  // closing update must still come.
  for (player::HeroConfig& hero : configs.configs) {
    for (player::HeroSkinConfig& skin : hero.skins) skin.isOpen = true;
  }
  heard.clear();
  panel->UnlockAllSkins();
  EXPECT_EQ(heard, std::vector<std::string>{"update"});
}

// One player alone in an offline run with the developer setting on.
struct CheatPanelRun : ::testing::Test {
  // This is SetUp rather than a constructor because the ASSERT macros return from the function,
  // which a constructor does not allow. A fatal failure here also keeps the test body from running
  // with null pointers.
  void SetUp() override {
    devtools::DeveloperSetting::SetOn(true);
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    // Entering the level may already have brought up a panel. That one is reused, and a second is
    // created just when there is none.
    panel = CheatPanel::Get();
    if (!panel) panel = &testing_support::InstantiatePanel<CheatPanel>("CheatPanel");
    hero = run::GameManager::Get().GetCurrentPlayer();
    health = player::PlayerHealth::GetPlayerHealth(hero);
    ASSERT_TRUE(health);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  CheatPanel* panel = nullptr;
  engine::GameObject* hero = nullptr;
  player::PlayerHealth* health = nullptr;
};

TEST_F(CheatPanelRun, TheHeroRowsActOnTheOwnHero) {
  panel->OneMillionHp();
  EXPECT_EQ(health->health(), 1000000);
  // The maximum must rise along with the current health. It is a lower bound, so a hero whose
  // other bonuses bring it above a million still passes.
  EXPECT_GE(player::PlayerParams::GetPlayerParams(hero)->maxHp.GetFullAdditiveValue(), 1000000.0f);

  auto* shield = hero->GetComponent<player::Shield>();
  ASSERT_NE(shield, nullptr);
  panel->SetShieldHp(300);
  EXPECT_EQ(shield->GetHealth(), 300);
  // A negative amount is clamped to an empty shield.
  panel->SetShieldHp(-5);
  EXPECT_EQ(shield->GetHealth(), 0);

  auto* experience = hero->GetComponent<player::Experience>();
  ASSERT_NE(experience, nullptr);
  const int level = experience->GetCurrentLevel();
  panel->HeroLevelUp();
  EXPECT_EQ(experience->GetCurrentLevel(), level + 1);

  const engine::Vector3 at = hero->transform().position();
  panel->GoToBoss(29);  // no such room: the hero stays
  EXPECT_EQ(hero->transform().position(), at);
}

TEST_F(CheatPanelRun, TheMasterIconShowsOnTheMastersOwnHeroWithinASecond) {
  hud::PlayerHealthBar* bar = health->GetHPBar();
  ASSERT_TRUE(bar && bar->masterIcon());
  // The icon must stay hidden over the same stretch of time before the button is pressed,
  // otherwise its later appearance would prove nothing. Running 1.5 seconds leaves half a second
  // beyond the one second allowed.
  world.RunFor(1.5);
  EXPECT_FALSE(bar->masterIcon()->activeSelf());
  panel->ShowMasterStar();
  world.RunFor(1.5);
  EXPECT_TRUE(bar->masterIcon()->activeSelf());
}

}  // namespace
