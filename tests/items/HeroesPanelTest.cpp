#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "services/AdsMediationSdk.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/HeroesPanel.h"
#include "src/heroes/screen/HeroPerkSlot.h"
#include "src/heroes/screen/HeroSlot.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/BattlePassData.h"
#include "src/shop/HeroExpForAdsEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using heroes::HeroesPanel;

const engine::DateTime kHeroesPanelSeasonDay(2024, 3, 10, engine::DateTimeKind::Utc);

std::string HeroesPanelSeason(int number) {
  return R"([{"seasonNumber":)" + std::to_string(number) +
         R"(,"startDate":"01.03.2024","endDate":"01.04.2024","rewards":[{"tokensCost":10,"freeReward":{"gold":5},"battlepassReward":{"gold":10}}]}])";
}

// Five heroes of which the player owns the mage (the default) and the pumpkin, fourth in the
// roster: tkMage, tkNinja, tkRobot, tkPumpkin, tkVampire. Power levels cost 100, 200, then 400;
// the top is level 4; levels add 10, 20, 30 health and 1, 2, 3 damage.
struct HeroesScreen : testing_support::RosterFixture {
  HeroesScreen() {
    testing_support::LoadStore("a");
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    player::HeroConfig vampire = configs.configs[2];
    vampire.heroName = "tkVampire";
    vampire.skins.front().skin = "VampireModel";
    vampire.skins.front().skinName = "tkVampireRegularSkin";
    vampire.unlockCondition = "tkUnlockHeroByCopies";
    configs.configs.push_back(vampire);
    subs.Add<heroes::OnHeroChooseEvent>(this, &HeroesScreen::OnChoose);
    subs.Add<heroes::OnHeroPowerUpEvent>(this, &HeroesScreen::OnPowerUp);
  }
  // The roster loads with the pumpkin won; the screen opens.
  void Open() {
    Ready();
    player::HeroData* won = nullptr;
    roster().TryOpenHero(Hero(3), won, 0);
    panel = &testing_support::InstantiatePanel<HeroesPanel>("HeroesPanel");
    core::GlobalEventManager::Get().GetEvent<heroes::OnChangeHeroButtonClickEvent>().Publish();
  }
  engine::GameObject& At(const std::string& path) { return panel->transform().Find(path)->gameObject(); }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->text(); }
  bool Shown(const std::string& path) { return At(path).activeSelf(); }
  void Press(const std::string& path) {
    At(path).GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void PressSlot(const std::string& heroName) {
    for (const auto& slot : panel->slots()) {
      if (slot->GetHeroData()->heroName() != heroName) continue;
      slot->gameObject().GetComponent<engine::Button>()->Press();
      world.RunFor(testing_support::kButtonPress);
      return;
    }
    FAIL() << "no entry of " << heroName;
  }
  // Heroes of a group of the list, in its order.
  std::vector<std::string> Group(const std::string& path) {
    std::vector<std::string> names;
    engine::Transform& group = At(path).transform();
    for (int i = 0; i < group.childCount(); ++i) {
      auto* slot = group.GetChild(i).gameObject().GetComponent<heroes::HeroSlot>();
      if (slot && slot->GetHeroData()) names.push_back(slot->GetHeroData()->heroName());
    }
    return names;
  }
  void OnChoose(heroes::OnHeroChooseEventArgs* const& args) { chosen.emplace_back(args->heroData, args->skinName); }
  void OnPowerUp(heroes::OnHeroPowerUpEventArgs* const& args) { powerUps.push_back(*args); }

  static constexpr const char* kOwned = "content/list/heroesScrollScreen/heroesSlotsContent";
  static constexpr const char* kLocked = "content/list/heroesScrollScreen/heroesSlotsLockedContent";
  HeroesPanel* panel = nullptr;
  std::vector<std::pair<player::HeroData*, std::string>> chosen;
  std::vector<heroes::OnHeroPowerUpEventArgs> powerUps;
  core::Subscriptions subs;
};

TEST_F(HeroesScreen, OwnedHeroesComeFirstAndTheCountReadsOwnedOfAvailable) {
  Open();
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(Group(kOwned), (std::vector<std::string>{"tkMage", "tkPumpkin"}));
  EXPECT_EQ(Group(kLocked), (std::vector<std::string>{"tkNinja", "tkRobot", "tkVampire"}));
  const std::string count = TextAt("content/header/heroesCountText");
  EXPECT_TRUE(count.ends_with("(2/5)")) << count;
  // Opened on the current hero, whose entry is framed; a hero not owned is marked new and locked.
  EXPECT_EQ(panel->selectedHero(), Owned(0));
  for (const auto& slot : panel->slots()) {
    const bool owned = roster().IsHeroOpen(*slot->GetHeroData()->config);
    SCOPED_TRACE(slot->GetHeroData()->heroName());
    EXPECT_EQ(slot->frame()->activeSelf(), slot->GetHeroData() == Owned(0));
    EXPECT_EQ(slot->lockPanel()->activeSelf(), !owned);
    EXPECT_EQ(slot->markNew()->activeSelf(), !owned);
  }
  // The first refresh takes the new mark off the heroes not owned; a hero won moves up in roster order.
  player::HeroData* won = nullptr;
  roster().TryOpenHero(Hero(1), won, 0);
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
  EXPECT_EQ(Group(kOwned), (std::vector<std::string>{"tkMage", "tkNinja", "tkPumpkin"}));
  EXPECT_FALSE(panel->slots().at(2)->markNew()->activeSelf());
  EXPECT_TRUE(TextAt("content/header/heroesCountText").ends_with("(3/5)"));
}

TEST_F(HeroesScreen, SkinArrowsOfferOnlyTheOpenSkinsAndChooseStoresHeroAndSkin) {
  Open();
  roster().GetHeroDataByName("tkMage")->AddNewSkin("tkMageWinterSkin");
  struct Case {
    const char* hero;
    int presses;  // of the next button
    bool prev;
    bool next;
    const char* name;
  };
  const Case kCases[] = {
      {"tkMage", 0, false, true, "tkMage"},
      {"tkMage", 1, true, false, "tkMageWinterSkin"},
      {"tkMage", 2, true, false, "tkMageWinterSkin"},  // no skin past the last
      {"tkPumpkin", 0, false, false, "tkPumpkin"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.hero) + " +" + std::to_string(c.presses));
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(roster().GetHeroDataByName(c.hero));
    for (int i = 0; i < c.presses; ++i) Press("content/hero/nextSkinButton");
    EXPECT_EQ(Shown("content/hero/prevSkinButton"), c.prev);
    EXPECT_EQ(Shown("content/hero/nextSkinButton"), c.next);
    EXPECT_EQ(TextAt("content/hero/heroNameText"), engine::Localization::Translate(c.name));
  }
  // The mage's winter skin is shown: choose takes it.
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(Owned(0));
  Press("content/hero/nextSkinButton");
  Press("content/hero/buttons/chooseButton");
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(Owned(0), std::string("tkMageWinterSkin")));
  EXPECT_EQ(Owned(0)->currentSkin, "MageModelWinter");

  // A click on the pumpkin's entry shows it; choose makes it the current hero, stored, and frames it.
  PressSlot("tkPumpkin");
  EXPECT_EQ(panel->selectedHero(), Owned(3));
  Press("content/hero/buttons/chooseButton");
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1], std::make_pair(Owned(3), std::string("tkPumpkinRegularSkin")));
  EXPECT_EQ(backend::NetworkPrefs::GetString("CurrentHeroName"), "tkPumpkin");
  EXPECT_EQ(roster().GetCurrentHeroData(), Owned(3));
  for (const auto& slot : panel->slots()) EXPECT_EQ(slot->frame()->activeSelf(), slot->GetHeroData() == Owned(3));

  // A current skin the hero does not hold shows the first skin.
  Owned(0)->currentSkin = "NoSuchModel";
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(Owned(0));
  EXPECT_EQ(panel->skinNumber(), 0);
  EXPECT_FALSE(Shown("content/hero/prevSkinButton"));
}

TEST_F(HeroesScreen, AHeroOfALaterSeasonComesTheSeasonBeforeAndThenFromChests) {
  configs.configs[4].unlocksInSeason = 5;
  struct Case {
    int season;
    bool listed;
    const char* condition;
  };
  const Case kCases[] = {{3, false, ""}, {4, true, "tkUnlockHeroByCopies"}, {5, true, "tkCanBefoundInChests"}, {7, true, "tkCanBefoundInChests"}};
  auto& pass = engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
  for (const Case& c : kCases) {
    SCOPED_TRACE("season " + std::to_string(c.season));
    pass.SetSeasonConfig(HeroesPanelSeason(c.season), kHeroesPanelSeasonDay);
    // The list is made for the season it opens in.
    if (!panel) {
      Open();
    } else {
      panel = &testing_support::InstantiatePanel<HeroesPanel>("HeroesPanel");
    }
    ASSERT_EQ(progression::BattlePassData::GetBattlePassSeasonNumber(), c.season);
    const std::vector<std::string> locked = Group(kLocked);
    EXPECT_EQ(std::find(locked.begin(), locked.end(), "tkVampire") != locked.end(), c.listed);
    EXPECT_TRUE(TextAt("content/header/heroesCountText").ends_with(c.listed ? "(2/5)" : "(2/4)"));
    if (!c.listed) continue;
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(&roster().GetLockedHeroData(Hero(4)));
    EXPECT_TRUE(Shown("content/hero/heroConditionPanel"));
    EXPECT_FALSE(Shown("content/hero/buttons/chooseButton"));
    EXPECT_FALSE(Shown("content/hero/buttons/adsButton"));
    EXPECT_EQ(TextAt("content/hero/heroConditionPanel/heroConditionText"), engine::Localization::Translate(c.condition));
  }
}

// A rewarded advertisement's power fills the bar level by level; the levels gained come out as one
// power-up with their summed gains, and the top level ends the fill.
TEST_F(HeroesScreen, AnAdvertisementRewardFillsThePowerBarAndPowersUpOnce) {
  Open();
  struct Case {
    int level;
    int power;
    int amount;
    int levelsGained;
    int healthGained;
    int damageGained;
    const char* progress;  // after the fill, from the record
  };
  const Case kCases[] = {
      {0, 50, 700, 3, 10 + 20 + 30, 1 + 2 + 3, "50/400"},  // 650 takes it past three levels
      {3, 0, 5000, 1, 30, 3, "MAX"},                      // the top ends it with power left over
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.amount);
    powerUps.clear();
    player::HeroData* pumpkin = Owned(3);
    pumpkin->powerLevel = c.level;
    pumpkin->power = c.power;
    const int health = static_cast<int>(pumpkin->health);
    const int damage = static_cast<int>(pumpkin->damage);
    // Another hero is shown: the reward selects its hero first.
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(Owned(0));
    core::GlobalEventManager::Get().GetEvent<shop::OnHeroExpForAdGettedEvent>().Publish(shop::HeroExpForAd{c.amount, pumpkin});
    EXPECT_EQ(panel->selectedHero(), pumpkin);
    roster().UpdateHeroProgress(*pumpkin, c.amount);
    world.RunFor(0.5);
    EXPECT_TRUE(powerUps.empty()) << "still filling";
    world.RunFor(4.0);
    ASSERT_EQ(powerUps.size(), 1u);
    const heroes::OnHeroPowerUpEventArgs& up = powerUps[0];
    EXPECT_EQ(up.heroData, pumpkin);
    EXPECT_EQ(up.startLevel, c.level);
    EXPECT_EQ(up.levelsGained, c.levelsGained);
    EXPECT_EQ(up.health, health);
    EXPECT_EQ(up.healthGained, c.healthGained);
    EXPECT_EQ(up.damage, damage);
    EXPECT_EQ(up.damageGained, c.damageGained);
    EXPECT_EQ(TextAt("content/hero/power/bar/heroPowerProgressText"), c.progress);
    EXPECT_EQ(TextAt("content/hero/power/levelBadge/heroPowerLevelText"), std::to_string(c.level + c.levelsGained + 1));
  }
}

// The perk entries follow the hero's level and points, and a click asks for the perk's upgrade window.
TEST_F(HeroesScreen, PerkEntriesLockBelowTheirLevelAndAClickAsksForTheUpgrade) {
  Open();
  player::HeroData* pumpkin = Owned(3);
  pumpkin->powerLevel = 2;  // its perk 1 unlocks from level 1, perk 2 from 3
  pumpkin->heroPoints = 10;
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(pumpkin);
  ASSERT_EQ(panel->perks().size(), 2u);
  heroes::HeroPerkSlot& first = *panel->perks()[0];
  heroes::HeroPerkSlot& second = *panel->perks()[1];
  EXPECT_FALSE(first.lockPanel()->activeSelf());
  EXPECT_EQ(first.perkLevel()->text(), engine::Localization::Translate("tkLvl") + " 1");
  EXPECT_TRUE(first.arrowMark()->activeSelf()) << "10 points pay level 2";
  EXPECT_TRUE(second.lockPanel()->activeSelf());
  EXPECT_EQ(second.perkLevel()->text(), "");
  EXPECT_FALSE(second.arrowMark()->activeSelf());
  EXPECT_EQ(TextAt("content/hero/heroPointsCountText"), engine::Localization::Translate("tkAvailablePoints") + " <color=#FCED44FF>10</color>");

  std::vector<heroes::HeroPerkChoice> asked;
  struct Listener {
    std::vector<heroes::HeroPerkChoice>* out;
    void On(const heroes::HeroPerkChoice& choice) { out->push_back(choice); }
  } listener{&asked};
  core::Subscriptions perkSubs;
  perkSubs.Add<heroes::OnHeroPerkSlotClickEvent>(&listener, &Listener::On);
  first.gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].heroData, pumpkin);
  EXPECT_EQ(asked[0].perk, Hero(3).heroPerk1);
}

// A frame shorter than the roster's rows, as a phone's may be: the list scrolls, so that the last
// entry not owned comes into the frame and the first owned one goes out of it.
TEST_F(HeroesScreen, TheListScrollsTheEntriesAFrameCannotHold) {
  Open();
  auto& frame = static_cast<engine::RectTransform&>(At("content/list").transform());
  frame.set_sizeDelta({frame.sizeDelta().x, 150});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
  auto* scroll = At("content/list").GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const auto within = [&](const engine::Transform& entry) {
    const engine::Rect r = static_cast<const engine::RectTransform&>(entry).worldRect();
    const engine::Rect view = frame.worldRect();
    return r.y >= view.y - 0.5f && r.yMax() <= view.yMax() + 0.5f;
  };
  const engine::Transform& locked = At(kLocked).transform();
  const engine::Transform& lastLocked = locked.GetChild(locked.childCount() - 1);
  const engine::Transform& firstOwned = At(kOwned).transform().GetChild(0);
  ASSERT_TRUE(within(firstOwned));
  ASSERT_FALSE(within(lastLocked)) << "the roster's rows outgrow the frame";
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_TRUE(within(lastLocked));
  EXPECT_FALSE(within(firstOwned));
  scroll->set_verticalNormalizedPosition(1);
  EXPECT_TRUE(within(firstOwned));
}

// The screen opens from the change-hero button and the bottom bar's heroes button (as a player
// opens it) and tells the menu; its close button gives the stage back to the current hero.
TEST_F(HeroesScreen, OpensAndClosesOnTheMenuScreenStack) {
  int opened = 0;
  int closed = 0;
  struct Counter {
    int* n;
    void On() { ++*n; }
  } openCounter{&opened}, closeCounter{&closed};
  core::Subscriptions menuSubs;
  menuSubs.Add<heroes::OnHeroPanelOpenEvent>(&openCounter, &Counter::On);
  menuSubs.Add<heroes::OnHeroPanelCloseEvent>(&closeCounter, &Counter::On);
  std::vector<std::string> models;
  struct ModelListener {
    std::vector<std::string>* out;
    void On(const std::string& model) { out->push_back(model); }
  } modelListener{&models};
  menuSubs.Add<heroes::OnHeroModelChangeEvent>(&modelListener, &ModelListener::On);
  Open();
  EXPECT_EQ(opened, 1);
  PressSlot("tkPumpkin");
  Press("content/closeButton");
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(models, std::vector<std::string>{"MageModel"});
  EXPECT_EQ(panel->selectedHero(), Owned(0)) << "closing returns to the current hero";

  scenes::RegisterLayouts();
  engine::GameObject* bar = engine::Layouts::Instantiate("BottomMenu", nullptr);
  ASSERT_NE(bar, nullptr);
  bar->transform().Find("Bar/heroes")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(opened, 2);
}

}  // namespace

// The screen's advertisement block over a device that shows advertisements, each one watched to
// its end: a default cycle of three views of 50 experience, then a four-hour cooldown.
struct HeroesScreenAds : HeroesScreen {
  HeroesScreenAds() {
    services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Finish);
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>().set_canShowAds(true);
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    engine::Localization::SetCurrentLanguage("English");
  }
  void Watch() {
    Press("content/hero/buttons/adsButton");
    world.RunFor(5.0);
  }
  static constexpr const char* kBlock = "content/hero/buttons/adsButton/HeroExpForAds";
  std::string Block(const std::string& path) { return std::string(kBlock) + "/" + path; }
};

TEST_F(HeroesScreenAds, TheLastViewOfACycleStartsTheCooldownAndItsEndRestoresTheViews) {
  Open();
  world.RunFor(1.0);
  ASSERT_TRUE(Shown("content/hero/buttons/adsButton"));
  EXPECT_EQ(TextAt(Block("content/counter")), "3");
  EXPECT_EQ(TextAt(Block("content/experienceText")), "Get 50 exp");
  ASSERT_EQ(Owned(0)->power, 0);
  ASSERT_EQ(Owned(0)->powerLevel, 0);
  for (int view = 1; view <= 3; ++view) {
    Watch();
    EXPECT_EQ(backend::NetworkPrefs::GetInt("HeroExpAdsCount"), 3 - view);
  }
  // 150 experience: the first level's 100 and 50 towards the next.
  EXPECT_EQ(Owned(0)->powerLevel, 1);
  EXPECT_EQ(Owned(0)->power, 50);
  EXPECT_NEAR(backend::NetworkPrefs::GetLong("HeroGetExpTime"),
              core::TimeManager::GetUnixTimeSeconds(core::TimeManager::GetLocalTime()), 10);
  EXPECT_FALSE(Shown(Block("content")));
  EXPECT_TRUE(Shown(Block("timerContent")));
  EXPECT_EQ(TextAt(Block("timerContent/timerText")).substr(0, 4), "3h 5");
  Watch();  // no view left: no advertisement
  EXPECT_EQ(Owned(0)->power, 50);

  // The cooldown passed while the screen was away: a store load shows the views again.
  backend::NetworkPrefs::SetLong("HeroGetExpTime", core::TimeManager::GetUnixTimeSeconds(
                                                       core::TimeManager::GetLocalTime() - engine::TimeSpan::FromHours(5)));
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(backend::NetworkPrefs::GetInt("HeroExpAdsCount"), 3);
  EXPECT_TRUE(Shown(Block("content")));
  EXPECT_EQ(TextAt(Block("content/counter")), "3");
}

TEST_F(HeroesScreenAds, AHeroNotOwnedOrAnUnreadableCountGetsNoWrongView) {
  backend::NetworkPrefs::SetString("HeroExpAdsCount", "two");
  Open();
  world.RunFor(1.0);
  EXPECT_EQ(TextAt(Block("content/counter")), "3");
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroExperienceAdsButtonClickEvent>().Publish(
      &roster().GetLockedHeroData(Hero(1)));
  world.RunFor(5.0);
  EXPECT_EQ(backend::NetworkPrefs::GetString("HeroExpAdsCount"), "two");
  // A skipped advertisement uses no view.
  services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Skip);
  Watch();
  EXPECT_EQ(backend::NetworkPrefs::GetString("HeroExpAdsCount"), "two");
}
