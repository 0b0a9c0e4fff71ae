/*
 * Runs the daily deals controller against a small fake catalogue and a fixed server clock,
 * checking what it draws, stores, loads, sells and shows. Launch fills the preference store,
 * builds the controller and then signals the roster; Restart does the same again in a new client
 * with the store carried over. Tests steer the draw by seeding engine::Random or by passing their
 * own DailyDealsData, and steer loading by writing deal documents into the store beforehand.
 * Purchases go in as the slot click event and come out as fail or grant events, which the fixture
 * counts. The last test needs no fixture and pins the shipped prices and pools.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/offers/DailyDealsData.h"
#include "src/offers/DailyOfferSlot.h"
#include "src/offers/DailyOffersController.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/DailyOffersPanel.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestItems.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using offers::DailyOffersController;
using offers::OfferInfo;
using testing_support::MakeItem;

// Each Launch sets the server clock to this value, so stored times can be written relative to it:
// kDealsNow + 3600 is a refresh still an hour away, kDealsNow + 86400 one a day away.
constexpr std::int64_t kDealsNow = 1'760'000'000;

// The deals over a catalogue of two commons, a rare and an epic (and a gold item they never sell),
// a roster owning tkMage, gold 5000 and crystals 30 + 100 earned; Launch loads the store and the roster.
class DailyDeals : public testing_support::RosterFixture {
 protected:
  // The ids matter beyond this list: stored deals name them in "itemID" and the tests look them up
  // with GetByID, so renumbering an item breaks the documents further down.
  DailyDeals()
      : catalogue({MakeItem(1, core::ItemQuality::common), MakeItem(2, core::ItemQuality::rare),
                   MakeItem(3, core::ItemQuality::epic), MakeItem(4, core::ItemQuality::gold),
                   MakeItem(5, core::ItemQuality::common)}) {}

  // The two crystal balances add up to 130, which the purchase test relies on: a deal at 130 is
  // bought and one at 131 fails. Level 1 is the lowest that has deals; level 0 has none.
  static Json Prefs(int level = 1) {
    return Json{{"AccountLevel", level}, {"Gold", 5000}, {"Crystals", 30}, {"CrystalsEarned", 100}};
  }

  // The store, the owned items and the controller, then the roster's readiness.
  void Launch(Json prefs, const offers::DailyDealsData* data = nullptr, bool newRoster = false) {
    // The result is dropped; the call is made for its effect, ahead of the components. The clock
    // and the store follow, also before the controller, because Init and the roster's readiness
    // work from the time and the preferences set here.
    core::GlobalEventManager::Get();
    core::TimeManager::SetServerTime(kDealsNow);
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    engine::GameObject::Create("ItemsController").AddComponent<items::ItemsController>().set_catalogue(&catalogue);
    // Needed only after Restart, whose new world has no roster object. The object is inactive
    // while the component is added, so the hero configs are already set when it is activated.
    if (newRoster) {
      engine::GameObject& go = engine::GameObject::Create("Roster");
      go.SetActive(false);
      go.AddComponent<heroes::HeroesController>().set_heroConfigs(&configs);
      go.SetActive(true);
    }
    // SetData comes before Init so that the first draw already uses the test's pools. A null
    // pointer is what a launch passes when the test brings no data of its own.
    controller = &engine::GameObject::Create("Deals").AddComponent<DailyOffersController>();
    controller->SetData(data);
    controller->Init();
    // Subscribed before Ready, because the load event is published during that call: the restart
    // test expects loads to be 1 straight after Launch, and a later subscription would miss it.
    subs.emplace();
    subs->Add<offers::OnDailyOffersLoadEvent>(this, &DailyDeals::OnLoad);
    subs->Add<shop::OnPurchaseForGoldFailEvent>(this, &DailyDeals::OnGoldFail);
    subs->Add<shop::OnPurchaseForCrystalsFailEvent>(this, &DailyDeals::OnCrystalsFail);
    subs->Add<shop::OnGotItemEvent>(this, &DailyDeals::OnGotItem);
    Ready();
  }
  // The application closed and opened again; the server kept the store.
  void Restart() {
    // Order matters here. The store is copied while the old client is still current, and the
    // subscriptions are dropped before the world that holds their bus is restarted. The new scope
    // then makes the restarted client current before Launch touches a singleton. Only loads is set
    // back to 0; the fail counters keep their values.
    const Json kept = engine::ClientStatic<backend::NetworkPrefsState>().prefs;
    subs.reset();
    world.Restart(0);
    restartScope.emplace(world.client(0));
    loads = 0;
    Launch(kept, nullptr, true);
  }
  void OnLoad() { ++loads; }
  void OnGoldFail() { ++goldFails; }
  void OnCrystalsFail() { ++crystalsFails; }
  // The grant is shown only once the deal's taken mark is stored with it.
  void OnGotItem(const shop::GotItem& got) {
    // Both keys are read inside the handler, so the copies show the store at the moment of the
    // grant. Reading them after the purchase could not tell which was written first.
    const Json stored = Json::parse(NetworkPrefs::GetString(DailyOffersController::kDealsKey));
    const Json items = Json::parse(NetworkPrefs::GetString("Items"));
    storedAtGrant = {stored, items};
    gotItem = got.item;
  }
  // Publishes the event of a click on a slot, so a purchase takes the controller's normal path and
  // needs no panel.
  static void Buy(const OfferInfo& offer) {
    core::GlobalEventManager::Get().GetEvent<offers::OnDailyOfferSlotClickEvent>().Publish(offer);
  }
  // Pools whose every slot sells hero copies of one perk level's points, in currency.
  static offers::DailyDealsData HeroesOnly(int currency) {
    // Starts from a copy of the shipped data, so prices and the minimum number of copies stay
    // real. Both count coefficients are 1.0, which leaves no range to draw from: the count is 10
    // for each seed tried, and only the cost can vary.
    offers::DailyDealsData data = offers::DailyDealsData::Get();
    data.freeSlotHeroDropChance = 1.0f;
    for (offers::DailyDealSlot& slot : data.slots) slot = {currency, 1.0f, 1.0f, offers::DailyDealSlot::all};
    return data;
  }

  // The items controller is given this object's address, also after a restart, so a test that
  // wants other items must assign them before Launch. Deals are compared with it by item pointer,
  // not by id.
  core::ItemsMap catalogue;
  // Set anew by Launch; a pointer kept from before Restart belongs to the old world.
  DailyOffersController* controller = nullptr;
  // Declared before subs on purpose: members are destroyed in reverse order, so the subscriptions
  // end while the restarted client is still the current one.
  std::optional<engine::ContextScope> restartScope;
  std::optional<core::Subscriptions> subs;
  int loads = 0;
  int goldFails = 0;
  int crystalsFails = 0;
  const core::Item* gotItem = nullptr;
  // First the deals document, second the owned items, both as stored when the grant event arrived.
  // Empty until then, so tests assert it before reading it.
  std::optional<std::pair<Json, Json>> storedAtGrant;
};

// Twelve seeds are tried because the draw is random: slot one may hold an item or the hero, and
// both outcomes have to satisfy the checks.
TEST_F(DailyDeals, AFirstStartDrawsSixDealsAtOnceWithAnEpicInSlotOneThatSurviveARestart) {
  Launch(Prefs());
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Each round a first start: no refresh time and the epic still owed.
    engine::Random::InitState(seed);
    NetworkPrefs::SetLong(DailyOffersController::kRefreshTimeKey, 0);
    NetworkPrefs::SetInt(DailyOffersController::kEpicKey, 0);
    loads = 0;
    // A refresh time of 0 has long passed, so this call draws. With a time still ahead it would
    // load the stored deals, and the seed would have no effect.
    controller->LoadOrGenerate();
    ASSERT_EQ(loads, 1);
    const std::vector<OfferInfo>& offers = controller->offers();
    ASSERT_EQ(offers.size(), 6u);
    std::set<std::string> heroes;
    for (const OfferInfo& offer : offers) {
      // Four catalogue items and one hero fill five slots at most; the rest stays empty, taken.
      if (!offer.item && offer.heroName.empty()) {
        EXPECT_TRUE(offer.isBuyed);
        continue;
      }
      // The three flags are added as numbers, so the sum is 1 only when exactly one currency is
      // set.
      EXPECT_EQ(offer.isGold + offer.isCrystals + offer.isFree, 1) << "one currency per deal";
      if (offer.item) {
        EXPECT_NE(offer.item->itemQuality, core::ItemQuality::gold);
        EXPECT_EQ(offer.count, 1);
      } else {
        // Three is the shipped minHeroCopiesCount, the least number of copies a hero deal may
        // have.
        EXPECT_GE(offer.count, 3);
        EXPECT_TRUE(heroes.insert(offer.heroName).second) << "one deal per hero";
      }
    }
    // Without advertisements the first slot is sold for gold.
    EXPECT_TRUE(offers[0].isGold);
    // The promise counts as kept only when an epic item was really drawn, which turns the key from
    // 0 to -1. If the hero took the slot, its name is checked and nothing is asked of the key.
    if (offers[1].item) {
      EXPECT_EQ(offers[1].item->itemQuality, core::ItemQuality::epic);
      EXPECT_EQ(NetworkPrefs::GetInt(DailyOffersController::kEpicKey), -1);
    } else {
      EXPECT_EQ(offers[1].heroName, "tkMage");
    }
    // The next refresh is a day away, yet CanRefresh is true, so it does not simply report that
    // the time has come. The stored deals test sets kRefreshKey to 0 and gets false.
    EXPECT_TRUE(DailyOffersController::CanRefresh());
    EXPECT_EQ(NetworkPrefs::GetLong(DailyOffersController::kRefreshTimeKey), kDealsNow + 86400);
  }
  // Once given, the epic is not forced again.
  NetworkPrefs::SetInt(DailyOffersController::kEpicKey, -1);
  NetworkPrefs::SetLong(DailyOffersController::kRefreshTimeKey, 0);
  controller->LoadOrGenerate();
  // The key holds -1 after another full draw, so giving the epic is not recorded a second time and
  // the promise is not opened again.
  EXPECT_EQ(NetworkPrefs::GetInt(DailyOffersController::kEpicKey), -1);

  // Taken after the last draw above. The reloaded deals are written out again and compared as
  // text, so a field lost or changed between saving and loading shows up as a difference.
  const std::string stored = NetworkPrefs::GetString(DailyOffersController::kDealsKey);
  Restart();
  ASSERT_EQ(loads, 1);
  EXPECT_EQ(controller->OffersJson(), stored) << "loaded, not drawn again";
}

TEST_F(DailyDeals, AnAccountBelowLevelOneHasNoDealsNoLoadAndAHiddenPanel) {
  Launch(Prefs(0));
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(controller->offers().empty());
  EXPECT_FALSE(NetworkPrefs::HasKey(DailyOffersController::kDealsKey));
  auto& panel = testing_support::InstantiatePanel<offers::DailyOffersPanel>("DailyOffersPanel");
  // The panel gets one step to run before its state is read.
  world.Step();
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

// The gold cost is 10 copies at 250 each, which makes 2500. The crystal cost is drawn, so it is
// collected over many seeds.
TEST_F(DailyDeals, TenHeroCopiesCost2500GoldOr40Or30Or25Crystals) {
  const offers::DailyDealsData gold = HeroesOnly(offers::DailyDealSlot::gold);
  Launch(Prefs(), &gold);
  ASSERT_EQ(controller->offers()[0].heroName, "tkMage");
  EXPECT_EQ(controller->offers()[0].count, 10);
  EXPECT_EQ(controller->offers()[0].cost, 2500);
  // The roster owns one hero and slot 0 has taken it, so the other slots must fall back to an item
  // or stay empty even though their pools ask for heroes.
  for (std::size_t i = 1; i < 6; ++i) EXPECT_TRUE(controller->offers()[i].item || controller->offers()[i].isBuyed) << "one deal per hero";

  const offers::DailyDealsData crystals = HeroesOnly(offers::DailyDealSlot::crystals);
  // GenerateOffers draws without looking at the refresh time, so the loop can call it repeatedly.
  // The data object is a local of the test and outlives the draws that use it.
  controller->SetData(&crystals);
  std::set<int> costs;
  for (std::uint32_t seed = 1; seed <= 80; ++seed) {
    engine::Random::InitState(seed);
    controller->GenerateOffers();
    ASSERT_EQ(controller->offers()[0].count, 10);
    costs.insert(controller->offers()[0].cost);
  }
  // Comparing whole sets checks both directions: each of the three costs turned up within 80
  // seeds, and no other cost did.
  EXPECT_EQ(costs, (std::set<int>{25, 30, 40}));
}

TEST_F(DailyDeals, StoredDealsLackingFieldsOrNamingUnknownItemsAndHeroesReadSafely) {
  testing_support::LogLines log;
  // One case per entry, by index: 0 is complete, 1 has a count of the wrong type and no cost, 2
  // names an unknown item, 3 an unknown hero, 4 names neither, and 5 is a free hero deal without a
  // cost.
  const std::string stored = Json::array({
      {{"count", 1}, {"isGold", 1}, {"cost", 950}, {"itemID", 1}},
      {{"count", "two"}, {"isCrystals", 1}, {"itemID", 2}},
      {{"count", 1}, {"isGold", 1}, {"cost", 950}, {"itemID", 99}},
      {{"count", 5}, {"isCrystals", 1}, {"cost", 13}, {"hero", "tkNobody"}},
      {{"isBuyed", 1}},
      {{"count", 4}, {"isFree", 1}, {"hero", "tkMage"}},
  }).dump();
  Json prefs = Prefs();
  prefs[DailyOffersController::kDealsKey] = stored;
  // An hour ahead, so the launch loads the document above. A time already passed would replace it
  // with a fresh draw.
  prefs[DailyOffersController::kRefreshTimeKey] = kDealsNow + 3600;
  prefs[DailyOffersController::kRefreshKey] = 0;
  Launch(prefs);
  const std::vector<OfferInfo>& offers = controller->offers();
  ASSERT_EQ(offers.size(), 6u);
  // Pointers are compared: a loaded deal refers to the catalogue's own item, found through its id.
  EXPECT_EQ(offers[0].item, catalogue.GetByID(1));
  EXPECT_EQ(offers[0].cost, 950);
  EXPECT_EQ(offers[1].item, catalogue.GetByID(2));
  EXPECT_EQ(offers[1].count, 0) << "a count of the wrong type reads 0";
  EXPECT_EQ(offers[1].cost, 0);
  // A dropped deal keeps its place as an empty, taken one. The list stays six long and the hero
  // deal is still found at index 5.
  for (int dropped : {2, 3, 4}) EXPECT_TRUE(offers[static_cast<std::size_t>(dropped)].isBuyed) << dropped;
  EXPECT_EQ(offers[5].heroName, "tkMage");
  EXPECT_TRUE(offers[5].isFree);
  EXPECT_FALSE(DailyOffersController::CanRefresh());
  EXPECT_TRUE(DailyOffersController::HasFreeOffer());
  // Deals are numbered from 0 in the log, so "deal 1" is the second entry of the document.
  EXPECT_TRUE(log.Has("stored deal 1 has a string \"count\"; read as 0"));
  EXPECT_TRUE(log.Has("stored deal 2 names no known item (99); dropped"));
  EXPECT_TRUE(log.Has("stored deal 3 names no known hero (\"tkNobody\"); dropped"));

  // A document that is no list leaves no deals to show, logged.
  controller->LoadOffers("{\"count\": 1}");
  EXPECT_TRUE(DailyOffersController::GetActiveOffers().empty());
  EXPECT_TRUE(log.Has("\"DailyDeals\" is no list"));
}

TEST_F(DailyDeals, BuyingChargesTheBalanceStoresTheMarkWithTheGrantAndShiftsThePanel) {
  Json prefs = Prefs();
  prefs["Gold"] = 950;
  prefs[DailyOffersController::kRefreshTimeKey] = kDealsNow + 3600;
  // The prices are set around the balances. Gold is 950, so the first deal takes all of it and the
  // 3000 one fails. Crystals are 30 + 100 = 130, so 131 fails and 130 empties both. The last two
  // entries are already taken, which leaves four active deals.
  prefs[DailyOffersController::kDealsKey] = Json::array({
      {{"count", 1}, {"isGold", 1}, {"cost", 950}, {"itemID", 1}},
      {{"count", 1}, {"isGold", 1}, {"cost", 3000}, {"itemID", 3}},
      {{"count", 1}, {"isCrystals", 1}, {"cost", 131}, {"itemID", 2}},
      {{"count", 1}, {"isCrystals", 1}, {"cost", 130}, {"itemID", 5}},
      {{"isBuyed", 1}},
      {{"isBuyed", 1}},
  }).dump();
  Launch(prefs);
  engine::GameObject::Create("Gold").AddComponent<shop::Gold>();
  engine::GameObject::Create("Crystals").AddComponent<shop::Crystals>();
  auto& panel = testing_support::InstantiatePanel<offers::DailyOffersPanel>("DailyOffersPanel");
  world.Step();
  ASSERT_EQ(panel.slots().size(), 6u);
  // Four active deals fill the panel's slots 0 to 3, so slot 4 is the first one without an offer.
  EXPECT_TRUE(panel.slots()[3]->hasOffer());
  EXPECT_FALSE(panel.slots()[4]->hasOffer());

  // Short by one: the fail panel's event, nothing spent, the deal stays.
  Buy(controller->offers()[1]);
  Buy(controller->offers()[2]);
  EXPECT_EQ(goldFails, 1);
  EXPECT_EQ(crystalsFails, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 950);
  EXPECT_EQ(DailyOffersController::GetActiveOffers().size(), 4u);

  // Exactly the balance buys; the item and the mark are stored before the grant is shown.
  Buy(controller->offers()[0]);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 0);
  EXPECT_EQ(gotItem, catalogue.GetByID(1));
  ASSERT_TRUE(storedAtGrant);
  EXPECT_TRUE(storedAtGrant->first[0].contains("isBuyed"));
  // The launch preferences have no "Items" entry, so the single stored item can only be the one
  // just granted.
  ASSERT_EQ(storedAtGrant->second.size(), 1u);
  EXPECT_EQ(storedAtGrant->second[0]["itemName"], "tkTestItem1");
  // The controller's list does not shift after a purchase, so index 0 is still the deal just
  // taken.
  Buy(controller->offers()[0]);
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString("Items")).size(), 1u) << "a taken deal is not granted twice";

  // The rest moved one place to the left.
  EXPECT_EQ(panel.slots()[0]->offer().item, catalogue.GetByID(3));
  // Only the panel closes the gap: its slot 2 now shows what the controller holds at index 3,
  // which is the index bought next.
  EXPECT_EQ(panel.slots()[2]->offer().item, catalogue.GetByID(5));
  EXPECT_FALSE(panel.slots()[3]->hasOffer());

  // Crystals: the bought ones first, then the earned ones.
  Buy(controller->offers()[3]);
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 0);
  // Four deals were active, one went for gold and one for crystals; the failed attempts took none
  // away.
  EXPECT_EQ(DailyOffersController::GetActiveOffers().size(), 2u);
}

TEST_F(DailyDeals, AFreeFirstSlotWithAdvertisementsAndAnEpicPromiseKeptWhenNoEpicIsLeft) {
  // Created before Launch because the first draw depends on it: with advertisements slot 0 is
  // free, while the first test, which has none, sees it sold for gold.
  engine::GameObject::Create("Ads").AddComponent<backend::ADSController>();
  // Replaced before Launch hands out the address. With no epic in it, the epic slot has to find a
  // substitute.
  catalogue = core::ItemsMap({MakeItem(1, core::ItemQuality::common), MakeItem(2, core::ItemQuality::rare)});
  offers::DailyDealsData items = offers::DailyDealsData::Get();
  // The negative chance keeps the hero out of the draw. The checks below depend on that: slots 0
  // and 1 must hold the two items, and slot 2 must find nobody left.
  items.freeSlotHeroDropChance = -1.0f;
  testing_support::LogLines log;
  Launch(Prefs(), &items);
  const std::vector<OfferInfo>& offers = controller->offers();
  ASSERT_TRUE(offers[0].item);
  EXPECT_TRUE(offers[0].isFree);
  EXPECT_EQ(offers[0].cost, 0);
  EXPECT_EQ(offers[0].item->itemQuality, core::ItemQuality::common);
  ASSERT_TRUE(offers[1].item);
  EXPECT_EQ(offers[1].item->itemQuality, core::ItemQuality::rare) << "a rare stands in for the epic";
  // 1900 is the rare gold price for a count of 1, so the substitute is sold at its own price and
  // not at the epic's 3000.
  EXPECT_EQ(offers[1].cost, 1900);
  // The default of 0 lets this hold whether the key was left absent or written as 0; only -1 would
  // mean that the epic was given.
  EXPECT_EQ(NetworkPrefs::GetInt(DailyOffersController::kEpicKey, 0), 0) << "the epic is still owed";
  EXPECT_TRUE(log.Has("no epic item for the epic deal; a rare item is offered"));
  EXPECT_TRUE(offers[2].isBuyed) << "two candidates fill two slots";
}

TEST(ShippedDailyDeals, ThePoolsPriceAndShapeTheSixSlots) {
  const offers::DailyDealsData& data = offers::DailyDealsData::Get();
  using Slot = offers::DailyDealSlot;
  ASSERT_EQ(data.slots.size(), 6u);
  // Listed by slot index. Slot 0 is free in the data even though it is sold for gold when there
  // are no advertisements; that switch happens in the controller.
  const int currencies[] = {Slot::free, Slot::gold, Slot::gold, Slot::crystals, Slot::crystals, Slot::crystals};
  const int pools[] = {Slot::commons, Slot::epicFirst, Slot::all, Slot::all, Slot::all, Slot::all};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(data.slots[i].currency, currencies[i]);
    EXPECT_EQ(data.slots[i].pool, pools[i]);
    // The count is drawn between the two coefficients, so the range must start above zero and must
    // not be reversed.
    EXPECT_GT(data.slots[i].minCountCoef, 0.0f);
    EXPECT_LE(data.slots[i].minCountCoef, data.slots[i].maxCountCoef);
  }
  struct Price {
    const offers::DailyDealsQuality& quality;
    int crystals, gold, draws;
  };
  // Common and rare cost 25 gold per crystal (38 * 25 = 950, 76 * 25 = 1900), but epic does not:
  // 114 * 25 would be 2850 and the price is 3000. One price therefore cannot be computed from the
  // other.
  for (const Price& p : {Price{data.common, 38, 950, 4}, Price{data.rare, 76, 1900, 2}, Price{data.epic, 114, 3000, 2}}) {
    EXPECT_EQ(p.quality.crystals, p.crystals);
    EXPECT_EQ(p.quality.gold, p.gold);
    EXPECT_EQ(p.quality.catalogueDraws, p.draws);
    EXPECT_GE(p.quality.equippedWeight, p.quality.storedWeight) << "gear in use is offered more";
  }
  // Gold quality has no price entry, so Of returns null for it and callers must be ready for that.
  EXPECT_EQ(data.Of(core::ItemQuality::gold), nullptr);
  EXPECT_EQ(data.heroCopyGold, 250);
  EXPECT_EQ(data.heroCopyCrystals, 10);
  EXPECT_EQ(data.minHeroCopiesCount, 3);
}

}  // namespace
