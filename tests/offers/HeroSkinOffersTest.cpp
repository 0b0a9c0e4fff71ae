/*
 * Tests how the daily set of hero skin offers is drawn, kept, topped up and sold. The fixture
 * prepares skins, server time and the pass season in its constructor, and Launch then loads the
 * store and the roster before the ready event makes the controller load or draw its set. The set
 * is stored under two keys, the offers and the time they were drawn, and the tests seed or read
 * both. Drop ends a launch so that another can follow in the same test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/HeroSkinOfferSlot.h"
#include "src/offers/HeroesSkinsOffersController.h"
#include "src/offers/HeroesSkinsShopPanel.h"
#include "src/offers/OffersEvents.h"
#include "src/progression/BattlePassData.h"
#include "src/player/roster/HeroData.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using offers::HeroesSkinsOffersController;
using offers::HeroSkinOfferData;

constexpr std::int64_t kSkinsNow = 1'710'000'000;  // 9 March 2024, inside the pass season below

// A skin of rare quality. isOpen marks one that comes with the hero, which keeps it out of the
// offers.
player::HeroSkinConfig RareSkin(const char* model, const char* name, bool isOpen = false) {
  player::HeroSkinConfig skin;
  skin.isOpen = isOpen;
  skin.skinQuality = player::HeroSkinQuality::rare;
  skin.skin = model;
  skin.skinName = name;
  return skin;
}

// tkMage owns tkMageMoonSkin and may be offered tkMageSunSkin and tkMageStarSkin; his open rare
// skin and the pass's tkMageWinterSkin are never offered; tkRobot, not owned, has tkRobotGoldSkin.
class SkinOffers : public testing_support::RosterFixture {
 protected:
  SkinOffers() {
    // The skins are appended, so the indices of the fixture's own skins stay valid and mage[1]
    // below is still the pass's skin.
    auto& mage = configs.configs[0].skins;
    mage.push_back(RareSkin("MageSun", "tkMageSunSkin"));
    mage.push_back(RareSkin("MageStar", "tkMageStarSkin"));
    mage.push_back(RareSkin("MageMoon", "tkMageMoonSkin"));
    mage.push_back(RareSkin("MageOpen", "tkMageOpenSkin", true));
    // The pass's skin, rare here so that only the pass keeps it out.
    mage[1].skinQuality = player::HeroSkinQuality::rare;
    configs.configs[2].skins.push_back(RareSkin("RobotGold", "tkRobotGoldSkin"));
    // Set before the season is configured and before any launch, since the start time of a drawn
    // set is taken from it.
    core::TimeManager::SetServerTime(kSkinsNow);
    pass = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    pass->SetSeasonConfig(R"([{"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
      {"tokensCost": 1, "freeReward": {}, "battlepassReward": {"skin": {"name": "tkMage", "skinName": "tkMageWinterSkin"}}}]}])",
                          engine::DateTime::FromUnixSeconds(kSkinsNow));
    subs.Add<offers::OnHeroSkinsOffersUpdateEvent>(this, &SkinOffers::OnUpdate);
    subs.Add<offers::OnHeroesSkinsShopPanelHideEvent>(this, &SkinOffers::OnHide);
  }
  // The store, the roster with the owned skin, then the offers' first load.
  void Launch(Json prefs = Json::object()) {
    // The order matters: the roster is made ready from the loaded store, the owned skin needs the
    // roster, and the controller must exist before the event that triggers its load is published.
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    Ready();
    Owned(0)->AddNewSkin("tkMageMoonSkin");
    controller = &engine::GameObject::Create("SkinOffers").AddComponent<HeroesSkinsOffersController>();
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesControllerReadyEvent>().Publish();
  }
  // A set, because the draw is random and its order is of no interest. Duplicates would vanish
  // here, so the first test also checks the size of the stored list.
  std::set<std::string> Offered() const {
    std::set<std::string> names;
    for (const HeroSkinOfferData& offer : controller->GetOffersData()) names.insert(offer.skinName);
    return names;
  }
  // The offers document as the controller stores it, with unsold tkMage skins in the given order.
  static std::string Stored(std::initializer_list<const char*> skins) {
    Json document = Json::array();
    for (const char* skin : skins) document.push_back({{"heroName", "tkMage"}, {"skinName", skin}, {"isBuyed", 0}});
    return document.dump();
  }
  // The next launch's controller: this one gone at the frame's end.
  void Drop() {
    engine::Destroy(controller->gameObject());
    // The singleton remembers its instance. Clearing that keeps the next launch from being handed
    // the controller that is being destroyed.
    engine::Singleton<HeroesSkinsOffersController>::Remembered() = {};
    world.Step();
  }
  void OnUpdate() { ++updates; }
  void OnHide() { ++hides; }

  progression::BattlePassData* pass = nullptr;
  HeroesSkinsOffersController* controller = nullptr;
  core::Subscriptions subs;
  int updates = 0;
  int hides = 0;
};

TEST_F(SkinOffers, TwoEligibleSkinsGiveTwoOffersAndAnUnlockedHeroTopsUpWithoutMovingTheStart) {
  // Several seeds show that the result does not hang on the luck of one draw: with two eligible
  // skins, both must come up whatever the order.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    engine::Random::InitState(seed);
    Launch();
    EXPECT_EQ(Offered(), (std::set<std::string>{"tkMageSunSkin", "tkMageStarSkin"})) << "never owned, open or the pass's";
    for (const HeroSkinOfferData& offer : controller->GetOffersData()) {
      EXPECT_EQ(offer.price, 750);
      EXPECT_EQ(offer.heroImage, "Heroes/SkinsShopOffers/" + offer.skinName);
    }
    EXPECT_EQ(NetworkPrefs::GetLong(HeroesSkinsOffersController::kStartTimeKey), kSkinsNow);
    Drop();
  }
  // Not dropped this time, as the unlock below has to reach a living controller.
  Launch();
  // Ten minutes on, so a start time rewritten by the top-up would differ from kSkinsNow.
  core::TimeManager::SetServerTime(kSkinsNow + 600);
  player::HeroData* robot = nullptr;
  roster().TryOpenHero(Hero(2), robot, 0);
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroUnlockEvent>().Publish(robot);
  EXPECT_EQ(Offered(), (std::set<std::string>{"tkMageSunSkin", "tkMageStarSkin", "tkRobotGoldSkin"}));
  // The counter has run since the constructor, so 1 also shows that the four launches before the
  // unlock published no update.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(NetworkPrefs::GetLong(HeroesSkinsOffersController::kStartTimeKey), kSkinsNow) << "the set was not empty";
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString(HeroesSkinsOffersController::kOffersKey)).size(), 3u);
}

TEST_F(SkinOffers, ASetDrawn23HoursAgoLoadsAndOneDrawn24HoursAgoIsReplaced) {
  struct Case {
    int hoursAgo;
    std::set<std::string> offered;
    std::int64_t start;
  };
  // The limit itself counts as expired: 23 * 3600 = 82800 s keeps the set and its start, while 24
  // * 3600 = 86400 s draws a new one that starts now.
  for (const Case& c : {Case{23, {"tkMageSunSkin"}, kSkinsNow - 23 * 3600},
                        Case{24, {"tkMageSunSkin", "tkMageStarSkin"}, kSkinsNow}}) {
    SCOPED_TRACE(c.hoursAgo);
    // The unknown skin is dropped on loading. In the 23-hour case tkMageStarSkin is eligible yet
    // absent from the result, so loading does not fill the gap.
    Launch({{HeroesSkinsOffersController::kOffersKey, Stored({"tkMageSunSkin", "tkUnknownSkin"})},
            {HeroesSkinsOffersController::kStartTimeKey, kSkinsNow - c.hoursAgo * 3600}});
    EXPECT_EQ(Offered(), c.offered);
    EXPECT_EQ(NetworkPrefs::GetLong(HeroesSkinsOffersController::kStartTimeKey), c.start);
    Drop();
  }
}

TEST_F(SkinOffers, ABoughtOfferIsStoredWithItsSkinAndBuyingAllHidesThePanel) {
  Launch({{HeroesSkinsOffersController::kOffersKey, Stored({"tkMageSunSkin", "tkMageStarSkin"})},
          {HeroesSkinsOffersController::kStartTimeKey, kSkinsNow - 3600}});
  auto& panel = testing_support::InstantiatePanel<offers::HeroesSkinsShopPanel>("HeroesSkinsShopPanel");
  // The panel's slots are read after its first frame.
  world.Step();
  ASSERT_EQ(panel.slots().size(), 2u);
  auto& bus = core::GlobalEventManager::Get();
  for (int left : {1, 0}) {
    // A copy, because the slot it comes from is gone once the buy event has been handled.
    const HeroSkinOfferData offer = panel.slots().front()->GetOfferData();
    // Granting gives and stores the skin. The event published next is what makes the panel drop
    // the slot, so the grant comes first.
    ASSERT_TRUE(controller->GrantOffer(offer));
    bus.GetEvent<offers::OnHeroSkinOfferBuyEvent>().Publish(offer);
    EXPECT_EQ(panel.slots().size(), static_cast<std::size_t>(left));
    EXPECT_TRUE(Owned(0)->HasOpenSkinWithName(offer.skinName));
    // The hero's record is searched for the skin's model name, not for its skinName.
    EXPECT_NE(NetworkPrefs::GetString("tkMage").find(offer.skinName == "tkMageSunSkin" ? "MageSun" : "MageStar"),
              std::string::npos);
  }
  const Json stored = Json::parse(NetworkPrefs::GetString(HeroesSkinsOffersController::kOffersKey));
  // Sold offers stay in the stored set, marked as bought, so they are not lost from the day's
  // record.
  EXPECT_EQ(stored[0]["isBuyed"], 1);
  EXPECT_EQ(stored[1]["isBuyed"], 1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  // Counted over both purchases, so the first one, which left a slot, did not hide the panel.
  EXPECT_EQ(hides, 1);
  // The controller still lists the bought offer, and granting it a second time must be refused.
  EXPECT_FALSE(controller->GrantOffer(controller->GetOffersData()[0])) << "bought once";
}

}  // namespace
