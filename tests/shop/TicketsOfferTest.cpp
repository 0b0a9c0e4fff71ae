/*
 * Follows a tickets purchase from the local record, marked bought at once, to the server's credit,
 * which is asked for again until it is accepted. Each test tells the local server how many calls
 * of a method to refuse, buys, and runs the world's clock past the retries. GoldTicketsCredit
 * keeps the requests not yet accepted in a stored list, so they outlive a client restart.
 * GoldenTickets asks the server for its own count, which shows whether a credit arrived exactly
 * once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GoldTicketsCredit.h"
#include "src/events/StoredCallList.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/TicketsSpecialOfferSlot.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "tests/support/PanelLayouts.h"
#include "src/events/GameEventsManager.h"
#include "src/shop/OneTimeTicketsOfferTransaction.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// Counts how often an event fired. The login event and the tickets-bought event both use it, each
// with its own instance.
struct ReadyCount {
  int count = 0;
  void Ready() { ++count; }
};

// One client logged in to the local server, with the sender of the small energy purchases.
class TicketsOffer : public ::testing::Test {
 protected:
  TicketsOffer() { Boot(); }

  // Runs once from the constructor and again after each world.Restart, since the restarted client
  // needs its connection, controllers and current event anew. The count is reset first, or the
  // wait below would end at once on the earlier login. The subscription and GoldTicketsCredit come
  // before the backend scene, so neither can miss the store becoming ready.
  void Boot() {
    engine::Context& client = world.client(0);
    local.Connect(client);
    engine::ContextScope scope(client);
    services::HttpClient::Get().SetRequestTimeout(400);
    ready.count = 0;
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready, &ReadyCount::Ready);
    engine::GameObject::Create("Controllers").AddComponent<events::GoldTicketsCredit>();
    testing_support::BuildBackendScene(client);
    EXPECT_TRUE(world.RunUntil([&] { return ready.count > 0; }, 120.0));
    events::GameEventChallengeData event;
    event.eventName = "tkHeroicChallenge";
    event.eventNumber = 12;
    event.points = 120;
    events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
  }
  // Each refused small credit logs one error line with this prefix, so the count equals the number
  // of refused tries.
  int Refusals(const testing_support::LogRecord& log) {
    int refusals = 0;
    for (const std::string& line : log.Errors()) refusals += line.starts_with("Something went wrong in Buy energy small, code: ") ? 1 : 0;
    return refusals;
  }
  // Reads the player's properties from the server, not from the client's copy. The scope is needed
  // because the device identifier is looked up in the current client's context.
  engine::Json ServerProps() {
    engine::ContextScope scope(world.client(0));
    return testing_support::ServerProps(local.server(), engine::Device::Get().uniqueIdentifier());
  }

  // The served event's golden tickets as the server holds them.
  engine::Json GoldenTickets() {
    engine::ContextScope scope(world.client(0));
    return testing_support::ServerCall(local.server(), engine::Device::Get().uniqueIdentifier(), "getEventBoughtEnergy",
                                       engine::Json::array({"tkHeroicChallenge", "12"}))["data"];
  }

  testing_support::LocalGameServer local;
  testing_support::TestWorld world{1};
  ReadyCount ready;
};

TEST_F(TicketsOffer, TheOfferIsMarkedBoughtAtOnceAndItsTicketsAreAskedAgainWithGrowingWaitsUntilAccepted) {
  testing_support::LogRecord log(world.client(0));
  engine::ContextScope scope(world.client(0));
  local.server().testControls().AnswerCode(5, 2, "buyEnergySmall");
  int succeeded = 0, failed = 0;
  shop::OneTimeTicketsOfferTransaction buy(shop::SpecialOfferType::special_offer_2, [&] { ++failed; },
                                           [&] { ++succeeded; });
  buy.StartTransaction();
  world.RunFor(3.0);
  // The record is already marked while the server has refused the credit once. The points rise
  // from the 120 set in Boot to 920, in the stored record and in the current event.
  const engine::Json record = engine::Json::parse(NetworkPrefs::GetString("heroicPass_12"));
  EXPECT_EQ(record["isSpecialTicketsOfferBought"], 1);
  EXPECT_EQ(record["points"], 920);
  EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->points, 920);
  EXPECT_EQ(Refusals(log), 1);
  world.RunFor(3.0);  // the second try came 4 s after the first
  EXPECT_EQ(Refusals(log), 2);
  world.RunFor(5.0);  // the third waits 8 s
  EXPECT_EQ(succeeded, 0);
  // The tries fall at about 0, 4 and 12 s. The checks so far stand at 3, 6 and 11 s, so the third
  // try, the first one accepted, comes within this wait.
  ASSERT_TRUE(world.RunUntil([&] { return succeeded == 1; }, 5.0));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(events::GoldTicketsCredit::Get()->Pending(), engine::Json::array());
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::pendingWrites() == 0; }, 60.0));
  // Three tries, but only one credit: a small purchase is worth 2 tickets.
  EXPECT_EQ(GoldenTickets(), 2);
}

TEST_F(TicketsOffer, ATicketsPurchaseNotAcceptedBeforeARestartIsSentAtTheNextStoreReadyOnce) {
  {
    engine::ContextScope scope(world.client(0));
    local.server().testControls().AnswerCode(5, 1, "buyEnergySmall");
    shop::OneTimeTicketsOfferTransaction buy(shop::SpecialOfferType::special_offer_2, {}, {});
    buy.StartTransaction();
    // Two seconds are less than the 4 s before the second try, so the refused purchase is still
    // pending when the client restarts. The block also ends the scope and the transaction before
    // that restart.
    world.RunFor(2.0);
    EXPECT_EQ(events::GoldTicketsCredit::Get()->Pending().size(), 1u);
  }
  world.Restart(0);
  Boot();
  engine::ContextScope scope(world.client(0));
  ASSERT_TRUE(world.RunUntil([] { return events::GoldTicketsCredit::Get()->Pending().empty(); }, 30.0));
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::pendingWrites() == 0; }, 60.0));
  // Leaves time for a mistaken second send to arrive, which would raise the count from 2 to 4.
  world.RunFor(10.0);
  EXPECT_EQ(GoldenTickets(), 2);
  EXPECT_EQ(engine::Json::parse(ServerProps()["heroicPass_12"].get<std::string>())["isSpecialTicketsOfferBought"], 1);
}

TEST_F(TicketsOffer, ABigCreditIsKeptAcrossARestartBesideAnEntryStoredBeforeItHadAMethod) {
  {
    engine::ContextScope scope(world.client(0));
    local.server().testControls().AnswerCode(5, 3, "buyEnergy");
    int accepted = 0;
    // Passing false asks for the big credit, which is stored with the method buyEnergy.
    events::GoldTicketsCredit::Get()->Buy("tkHeroicChallenge", 12, false, [&] { ++accepted; });
    // An entry a build before the big credit stored: a small one.
    events::StoredCallList(events::GoldTicketsCredit::kPendingKey)
        .Append({{"eventName", "tkHeroicChallenge"}, {"eventNumber", 12}});
    world.RunFor(2.0);
    EXPECT_EQ(accepted, 0);
    ASSERT_EQ(events::GoldTicketsCredit::Get()->Pending().size(), 2u);
    EXPECT_EQ(events::GoldTicketsCredit::Get()->Pending()[0]["method"], "buyEnergy");
    // The pending list must have been written out before the restart, or the new client would have
    // nothing to resend.
    ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::pendingWrites() == 0; }, 60.0));
  }
  world.Restart(0);
  Boot();
  engine::ContextScope scope(world.client(0));
  ASSERT_TRUE(world.RunUntil([] { return events::GoldTicketsCredit::Get()->Pending().empty(); }, 120.0));
  world.RunFor(10.0);
  // The entry without a method counts as a small one worth 2 tickets, which leaves 10 for the big
  // credit.
  EXPECT_EQ(GoldenTickets(), 12) << "the big pack once and the small one once";
}

TEST_F(TicketsOffer, TheTicketsSlotFliesItsTicketsOnceTheServerAcceptedThemAndHides) {
  engine::ContextScope scope(world.client(0));
  auto& slot = testing_support::InstantiatePanel<events::TicketsSpecialOfferSlot>("TicketsSpecialOfferSlot");
  world.Step();
  ReadyCount bought;
  core::Subscriptions subs;
  // subs is declared after bought, so the subscription ends before the counter it points to is
  // destroyed.
  subs.Add<events::OnGoldTicketsBoughtEvent>(&bought, &ReadyCount::Ready);
  local.server().testControls().AnswerCode(5, 1, "buyEnergySmall");
  engine::Button& buy = *slot.transform().Find("buyButton")->gameObject().GetComponent<engine::Button>();
  buy.Press();
  world.RunFor(testing_support::kButtonPress);
  // The button is blocked from the press on, so the offer cannot be bought again while the credit
  // is pending.
  EXPECT_FALSE(buy.interactable());
  world.RunFor(2.0);
  EXPECT_EQ(bought.count, 0) << "the first credit was refused";
  ASSERT_TRUE(world.RunUntil([&] { return bought.count == 1; }, 30.0));
  // The slot is still visible when the event fires and hides within the next 2 s, so its tickets
  // have something to fly from.
  EXPECT_TRUE(slot.gameObject().activeSelf());
  world.RunFor(2.0);
  EXPECT_FALSE(slot.gameObject().activeSelf());
  EXPECT_EQ(GoldenTickets(), 2);
  EXPECT_TRUE(events::GameEventsManager::Get().currentEventData()->isSpecialTicketsOfferBought);
}

}  // namespace
