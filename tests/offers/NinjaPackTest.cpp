/*
 * Checks the ninja pack and the copies pack, two controllers that each keep a record of their own
 * but can take their first state from one earlier shared record. Records have to be stored before
 * Launch, which creates the queue and both controllers and then feeds in the configuration. The
 * migration cases compare the resulting offers and the written records; the window tests then
 * show, close and buy the packs, with the check events telling when the queue moves on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/NinjaPackOfferController.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/ui/offers/NinjaPackOfferPanel.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using core::TimeManager;
using engine::Json;
using engine::TimeSpan;
using offers::PopUpOfferType;

// Both packs' controllers over the queue configured with a 30-hour ninja pack and a 48-hour
// copies pack.
struct NinjaPacks : testing_support::OffersFixture {
  // A separate call and not a constructor, so that a test can store records first. Both
  // controllers are created before Read, so they are in place when the configuration arrives.
  void Launch() {
    queue = &engine::GameObject::Create("PopUpOffers").AddComponent<offers::PopUpOffersController>();
    pack = &engine::GameObject::Create("NinjaPack").AddComponent<offers::NinjaPackOfferController>();
    copies = &engine::GameObject::Create("NinjaCopies").AddComponent<offers::NinjaCopiesPackOfferController>();
    const Json entry = {{"isActive", 1}, {"duration", 30}, {"place", 0}, {"priority", 0}};
    Json copiesEntry = entry;
    // The copies pack differs in its duration alone; 48 against 30 hours lets a test reach a
    // moment when one pack has ended and the other has not.
    copiesEntry["duration"] = 48;
    queue->Read(Json{{"configs", Json::array({Json{{"ninjaPack", entry}, {"ninjaCopiesPack", copiesEntry}}})}}.dump());
  }
  // Null when the key is missing.
  static Json Stored(const char* key) {
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing, so the comparison in the test fails and the run goes on.
    return NetworkPrefs::HasKey(key) ? Json::parse(NetworkPrefs::GetString(key), nullptr, false) : Json();
  }
  static std::int64_t Seconds(engine::DateTime time) { return TimeManager::GetUnixTimeSeconds(time); }

  offers::PopUpOffersController* queue = nullptr;
  offers::NinjaPackOfferController* pack = nullptr;
  offers::NinjaCopiesPackOfferController* copies = nullptr;
};

// One earlier record and what each pack should make of it. The text in what also becomes the
// test's name, so its letters and digits must differ from case to case.
struct MigrationCase {
  const char* what;
  Json old;
  // Expected per pack: bought, buy time, shown, show time, and the record written.
  bool packBought, packShown;
  // Serves as buy time when the pack is expected bought and as show time when expected shown. A
  // case with both set needs the two times equal; with neither set the value is not looked at.
  std::int64_t packTime;
  // A null record means that nothing may have been stored under the pack's key.
  Json packRecord;
  bool copiesBought, copiesShown;
  std::int64_t copiesTime;
  Json copiesRecord;
};

struct NinjaMigration : NinjaPacks, ::testing::WithParamInterface<MigrationCase> {};

TEST_P(NinjaMigration, TakesEachPacksStateFromTheEarlierRecord) {
  const MigrationCase& c = GetParam();
  // Has to be stored before Launch, as the controllers take their state over while starting.
  NetworkPrefs::SetString(offers::NinjaPackOffer::kOldRecordKey, c.old.dump());
  Launch();
  const auto& packData = pack->GetOffer();
  const auto& copiesData = copies->GetOffer();
  // An assertion that stops the test, because the lines below dereference both offers.
  ASSERT_TRUE(packData && copiesData);
  EXPECT_EQ(packData->isBought, c.packBought);
  EXPECT_EQ(packData->isShown, c.packShown);
  if (c.packBought) {
    EXPECT_EQ(Seconds(packData->offerBuyTime), c.packTime);
  }
  if (c.packShown) {
    EXPECT_EQ(Seconds(packData->offerShowTime), c.packTime);
  }
  EXPECT_EQ(copiesData->isBought, c.copiesBought);
  EXPECT_EQ(copiesData->isShown, c.copiesShown);
  if (c.copiesBought) {
    EXPECT_EQ(Seconds(copiesData->offerBuyTime), c.copiesTime);
  }
  if (c.copiesShown) {
    EXPECT_EQ(Seconds(copiesData->offerShowTime), c.copiesTime);
  }
  // Whole records are compared, so a leftover field fails as well: a bought ninja pack must store
  // its buyTime and no showTime beside it.
  EXPECT_EQ(Stored(offers::NinjaPackOfferController::kKey), c.packRecord);
  EXPECT_EQ(Stored(offers::NinjaCopiesPackOfferController::kKey), c.copiesRecord);
  // The queue's static answer and the controller's own must agree, whichever way the state came
  // in.
  EXPECT_EQ(pack->IsOfferBought(), offers::PopUpOffersController::IsOfferBought(PopUpOfferType::ninjaPack));
}

const Json kNothing;

// Once the ninja is bought, its show time 500 is dropped and only the buy time 1000 is kept. The
// earlier record has no times for the copies pack, so when that was bought and shown, the ninja's
// show time 500 serves as both of its times. A buy time without the purchase flag leaves both
// packs untouched and writes no record.
INSTANTIATE_TEST_SUITE_P(
    Records, NinjaMigration,
    ::testing::Values(
        MigrationCase{"ninja bought",
                      {{"isHeroBought", 1}, {"offerHeroBuyTime", 1000}, {"offerHeroShowTime", 500}},
                      true, false, 1000, {{"buyTime", 1000}},
                      false, false, 0, kNothing},
        MigrationCase{"ninja shown only", {{"isHeroBought", 0}, {"offerHeroShowTime", 500}},
                      false, true, 500, {{"showTime", 500}},
                      false, false, 0, kNothing},
        MigrationCase{"copies bought and shown",
                      {{"isHeroBought", 1}, {"offerHeroBuyTime", 1000}, {"offerHeroShowTime", 500},
                       {"isCopiesBought", 1}, {"isCopiesOfferShown", 1}},
                      true, false, 1000, {{"buyTime", 1000}},
                      true, true, 500, {{"buyTime", 500}, {"showTime", 500}}},
        MigrationCase{"no purchase flag counts as not bought", {{"offerHeroBuyTime", 1000}},
                      false, false, 0, kNothing,
                      false, false, 0, kNothing}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) {
      // GoogleTest does not accept spaces in parameter names, so only letters and digits are kept:
      // "ninja bought" becomes "ninjabought".
      std::string name;
      for (const char* c = info.param.what; *c; ++c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

// The two records disagree on purpose: the earlier one says bought, the pack's own only shown at
// 700. The own record is taken as it is, with no purchase merged in from the other.
TEST_F(NinjaPacks, OwnRecordsWinOverTheEarlierOne) {
  NetworkPrefs::SetString(offers::NinjaPackOffer::kOldRecordKey, Json{{"isHeroBought", 1}}.dump());
  NetworkPrefs::SetString(offers::NinjaPackOfferController::kKey, Json{{"showTime", 700}}.dump());
  Launch();
  EXPECT_FALSE(pack->IsOfferBought());
  EXPECT_EQ(Seconds(pack->GetOffer()->offerShowTime), 700);
}

// The menu's two pack windows over the launched controllers, with the queue's steps counted.
struct NinjaPanels : NinjaPacks {
  // The handlers are added before Launch so no check event goes uncounted, and the windows open
  // last, over controllers that already exist.
  NinjaPanels() {
    subs.Add<offers::OnNinjaPackOfferCheckEvent>(this, &NinjaPanels::OnPackChecked);
    subs.Add<offers::OnNinjaCopiesPackOfferCheckEvent>(this, &NinjaPanels::OnCopiesChecked);
    Launch();
    OpenMenu();
  }
  void OnPackChecked() { ++packChecked; }
  void OnCopiesChecked() { ++copiesChecked; }
  // Stands for leaving the menu and coming back: windows and bar are rebuilt, while the
  // controllers keep running. On the first call there is no window yet and the fixture's own bar
  // is used. Later the new bar is created before the windows, so that it is there when they bring
  // their buttons back.
  void OpenMenu() {
    if (packPanel) {
      engine::Destroy(packPanel->gameObject());
      engine::Destroy(copiesPanel->gameObject());
      engine::Destroy(bar->gameObject());
      world.Step();
      bar = &testing_support::InstantiatePanel<ui::OffersButtons>("OffersButtons");
    }
    packPanel = &testing_support::InstantiatePanel<ui::NinjaPackOfferPanel>("NinjaPackOfferPanel");
    copiesPanel = &testing_support::InstantiatePanel<ui::NinjaCopiesPackOfferPanel>("NinjaCopiesPackOfferPanel");
    world.Step();
  }
  // The half second lets the window appear, or the queue pass over the offer, before the test
  // looks.
  void Turn(PopUpOfferType type) {
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(type);
    world.RunFor(0.5);
  }

  ui::NinjaPackOfferPanel* packPanel = nullptr;
  ui::NinjaCopiesPackOfferPanel* copiesPanel = nullptr;
  int packChecked = 0, copiesChecked = 0;
};

// Follows both packs through 31 hours. The ninja pack's timer reads at most a day, so 30 and 28
// hours look the same; the copies pack's timer runs 24 hours from its first show, giving 22 hours
// less a moment after two. At 31 hours the ninja pack is past its 30, while the copies pack still
// has 17 of its 48 left and keeps its button.
TEST_F(NinjaPanels, EachPackPopsUpOnceThenOnlyItsBarButtonComesBackWhileItsHoursLast) {
  Turn(PopUpOfferType::ninjaPack);
  Turn(PopUpOfferType::ninjaCopiesPack);
  ASSERT_TRUE(packPanel->isShown() && copiesPanel->isShown());
  // The clock has moved on slightly since the show, which turns a full 24 hours into 23H:59m.
  EXPECT_EQ(packPanel->timerText()->text(), "Offer ends in <color=#FCFE19FF>23H:59m");
  EXPECT_EQ(copiesPanel->heroPointsText()->text(), "<size=45>x</size>30");
  EXPECT_EQ(copiesPanel->timerText()->text(), "Offer ends in <color=#FCFE19FF>23H:59m");
  EXPECT_NE(bar->Find(PopUpOfferType::ninjaPack), nullptr);
  // The show time is stored as soon as the window appears, not when it closes; later turns rely on
  // it to know the pack was shown.
  EXPECT_TRUE(Stored(offers::NinjaPackOfferController::kKey).contains("showTime"));
  packPanel->OnCloseClick();
  copiesPanel->OnCloseClick();
  world.RunFor(1.0);
  EXPECT_EQ(packChecked, 1);
  EXPECT_EQ(copiesChecked, 1);

  // Two hours on: the ninja pack's 28 hours still read as a full day, the copies pack counts down
  // its one day from the first show.
  Later(TimeSpan::FromHours(2));
  OpenMenu();
  EXPECT_FALSE(packPanel->isShown());
  EXPECT_NE(bar->Find(PopUpOfferType::ninjaPack), nullptr);
  EXPECT_EQ(packPanel->timerText()->text(), "Offer ends in <color=#FCFE19FF>23H:59m");
  EXPECT_EQ(copiesPanel->timerText()->text(), "Offer ends in <color=#FCFE19FF>21H:59m");
  Turn(PopUpOfferType::ninjaPack);  // shown once already: the queue goes on at once
  EXPECT_FALSE(packPanel->isShown());
  // The check came although no window opened, so a pack already shown does not hold up the queue.
  EXPECT_EQ(packChecked, 2);

  // Past the ninja pack's 30 hours its button is not restored; the copies pack's 48 hours go on.
  Later(TimeSpan::FromHours(29));
  OpenMenu();
  EXPECT_EQ(bar->Find(PopUpOfferType::ninjaPack), nullptr);
  EXPECT_NE(bar->Find(PopUpOfferType::ninjaCopiesPack), nullptr);
  EXPECT_EQ(copiesPanel->timerText()->text(), "Offer ends in <color=#FCFE19FF>0H:00m");  // its one day is over
}

TEST_F(NinjaPanels, BuyingFromThePopUpUnlocksTheHeroHidesAndGoesOnWithTheQueue) {
  Turn(PopUpOfferType::ninjaPack);
  ASSERT_TRUE(packPanel->isShown());
  // The first attempt is made to fail, and the store is switched to success only after that
  // attempt has had time to finish.
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Failed);
  packPanel->OnBuyClick();
  world.RunFor(0.2);
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  EXPECT_FALSE(pack->IsOfferBought());  // a failure changes nothing
  EXPECT_TRUE(packPanel->isShown());

  // The same window takes a second attempt, so a failed purchase neither closes it nor blocks its
  // buy button.
  packPanel->OnBuyClick();
  world.RunFor(0.2);
  EXPECT_NE(roster().GetHeroDataByName("tkNinja"), nullptr);
  EXPECT_TRUE(pack->IsOfferBought());
  EXPECT_TRUE(Stored(offers::NinjaPackOfferController::kKey).contains("buyTime"));
  EXPECT_EQ(bar->Find(PopUpOfferType::ninjaPack), nullptr);
  // Hiding takes time after a purchase, and the queue's step comes with it, so the test runs the
  // world until the count changes.
  ASSERT_TRUE(world.RunUntil([&] { return packChecked == 1; }, 2.0));
  EXPECT_FALSE(packPanel->isShown());
  Turn(PopUpOfferType::ninjaPack);  // bought: never again
  EXPECT_FALSE(packPanel->isShown());
  // A turn for a bought pack still sends the check event, bringing the count to two.
  EXPECT_EQ(packChecked, 2);
}

}  // namespace
