/*
 * Checks the event shop from the choice of offers to the purchase in its panel. The base fixture
 * sets a current event, hands the controller offers written by the test and lets tests read the
 * chosen list; the derived fixture puts the panel on a canvas and opens it by the shop button's
 * event. The controller filters, limits and fills the offers once and keeps that choice until new
 * data is set, and the panel builds its slots from it at each opening. Buying pays out the gold at
 * once, while the tickets go through a list of pending credits that stays filled here because no
 * server accepts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventShopPanel.h"
#include "src/events/GameEventShopSpecialOffers.h"
#include "src/events/GameEventSpecialOfferSlot.h"
#include "src/events/GameEventSpecialOffersController.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GoldTicketsCredit.h"
#include "src/events/TicketsSpecialOfferSlot.h"
#include "src/offers/SpecialOffersController.h"
#include "src/offers/SpecialOffersData.h"
#include "src/progression/WorldsData.h"
#include "src/shop/PurchaseEvents.h"
#include "src/ui/LanguageEvents.h"
#include "tests/offers/OffersFixture.h"
#include "tests/support/BackendScene.h"

namespace {

using backend::NetworkPrefs;
using events::GameEventSpecialOfferSlot;
using offers::SpecialOfferCondidtionType;
using offers::SpecialOfferConfig;
using offers::SpecialOfferReward;
using offers::SpecialOfferRewardType;

// Item and hero names are left empty, which asks the controller to pick them. A chest is named by
// the caller.
SpecialOfferReward Reward(SpecialOfferRewardType kind, int count, std::string chest = "") {
  SpecialOfferReward reward;
  reward.rewardType = kind;
  reward.count = count;
  reward.chest = std::move(chest);
  return reward;
}

// The price type is what the slots later show as "1.99$"; oldPrice is a separate number and does
// not lead to that text.
SpecialOfferConfig Offer(std::string name, std::vector<SpecialOfferReward> rewards) {
  SpecialOfferConfig config;
  config.offerName = std::move(name);
  config.oldPrice = 4.99f;
  config.price = shop::SpecialOfferType::special_offer_2;
  config.rewards = std::move(rewards);
  return config;
}

// Returns copies of the names, so a list taken earlier can still be compared after the controller
// has chosen again.
std::vector<std::string> Names(const std::vector<SpecialOfferConfig>& offers) {
  std::vector<std::string> names;
  for (const SpecialOfferConfig& offer : offers) names.push_back(offer.offerName);
  return names;
}

// The event shop's offers over authored offers of the test's own, for the current heroic
// challenge 12, on the second world; no game server answers, so no ticket credit is accepted.
struct EventShop : testing_support::OffersFixture {
  EventShop() {
    // World numbers start at 0, so 1 is the second world.
    core::WorldsData::SetWorldNumber(1);
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    controller = &controllers.AddComponent<events::GameEventSpecialOffersController>();
    controllers.AddComponent<events::GoldTicketsCredit>();
    auto event = std::make_shared<events::GameEventChallengeData>();
    event->eventName = "tkHeroicChallenge";
    event->eventNumber = 12;
    events::GameEventsManager::Get().SetCurrentEvent(event);
    // Comes last because Use passes the data on through controller, which must be set by then.
    // This single offer serves the tests that never set their own.
    Use({Offer("gold", {Reward(SpecialOfferRewardType::gold, 300)})});
  }
  // The events manager would otherwise keep this test's event as the current one.
  ~EventShop() override { events::GameEventsManager::Get().SetCurrentEvent(nullptr); }
  // Setting the data also discards the earlier choice. The tests that call Use in a loop depend on
  // this, as the controller would otherwise go on returning its first list.
  void Use(std::vector<SpecialOfferConfig> configs, int maxOffersCount = 5) {
    data.configs = std::move(configs);
    data.maxOffersCount = maxOffersCount;
    controller->SetOffersData(&data);
  }
  template <class Event, class... Args>
  static void Publish(Args&&... args) {
    core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
  }

  // The controller receives the address of this member, so the data lives as long as the fixture,
  // and a test can check that its own offers were left untouched.
  offers::SpecialOffersData data;
  events::GameEventSpecialOffersController* controller = nullptr;
};

TEST_F(EventShop, ThePassingOffersAreKeptUpToTheMostOnOfferAndNoneAtAllKeepsEvery) {
  struct Case {
    int passing;
    int maxOffersCount;
    std::size_t shown;
  };
  // With seven passing offers a limit of 5 shows five, and a limit of 0 or -1 means no limit and
  // shows seven. With three passing, the limit of 5 is not reached.
  for (const Case c : {Case{7, 5, 5}, Case{3, 5, 3}, Case{7, 0, 7}, Case{7, -1, 7}}) {
    std::vector<SpecialOfferConfig> configs;
    for (int i = 0; i < c.passing; ++i) configs.push_back(Offer("o" + std::to_string(i), {Reward(SpecialOfferRewardType::gold, 10)}));
    SpecialOfferConfig rich = Offer("rich", {Reward(SpecialOfferRewardType::gold, 10)});
    rich.conditions = {{SpecialOfferCondidtionType::gold, ">", 1000}};  // the stored gold is 5
    // Placed second, among the offers that pass. If the limit were applied before the conditions,
    // the first case could pick this one among its five and show only four.
    configs.insert(configs.begin() + 1, rich);
    Use(configs, c.maxOffersCount);
    const std::vector<std::string> names = Names(controller->GetHeroicChallengeOffers());
    EXPECT_EQ(names.size(), c.shown) << c.passing << " passing, at most " << c.maxOffersCount;
    EXPECT_EQ(std::count(names.begin(), names.end(), "rich"), 0);
  }
}

TEST_F(EventShop, TheChoiceIsMadeOncePerRunFromCopiesAndAnOfferWithNothingToNameIsDropped) {
  testing_support::LogRecord log(world.client(0));
  // Three kinds of reward to fill: an item and a hero to be chosen, a chest that does not exist,
  // and one that does. Only the middle offer cannot be completed, so two remain.
  Use({Offer("items", {Reward(SpecialOfferRewardType::item, 0), Reward(SpecialOfferRewardType::hero, 20)}),
       Offer("lostChest", {Reward(SpecialOfferRewardType::chest, 1, "NoSuchChest")}),
       Offer("chest", {Reward(SpecialOfferRewardType::chest, 1, "SilverChest")})});
  engine::Random::InitState(5);
  // Copied on purpose. The loop below holds a reference to the controller's own list, and
  // comparing that list with itself would prove nothing.
  const std::vector<SpecialOfferConfig> first = controller->GetHeroicChallengeOffers();
  const std::vector<std::string> chosen = Names(first);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), "lostChest"), 0);
  bool logged = false;
  for (const std::string& line : log.Errors()) logged |= line.find("NoSuchChest") != std::string::npos;
  EXPECT_TRUE(logged);

  // Different seeds would give different items or another order if the choice were made again, so
  // equal results show that it was kept.
  for (int seed : {6, 7, 8}) {
    engine::Random::InitState(seed);
    const std::vector<SpecialOfferConfig>& again = controller->GetHeroicChallengeOffers();
    // Stops the test when the lists differ, since the loops below use the indexes of one list on
    // the other.
    ASSERT_EQ(Names(again), Names(first));
    for (std::size_t i = 0; i < first.size(); ++i) {
      for (std::size_t r = 0; r < first[i].rewards.size(); ++r) {
        EXPECT_EQ(again[i].rewards[r].item, first[i].rewards[r].item);
        EXPECT_EQ(again[i].rewards[r].count, first[i].rewards[r].count);
        EXPECT_EQ(again[i].rewards[r].heroName, first[i].rewards[r].heroName);
      }
    }
  }
  // The order of the chosen offers is not fixed, so the filled one is found by name; with two
  // offers left it is one or the other.
  const SpecialOfferConfig& filled = first[0].offerName == "items" ? first[0] : first[1];
  EXPECT_FALSE(filled.rewards[0].item.empty());
  EXPECT_EQ(filled.rewards[1].heroName, "tkMage") << "the one owned hero";
  // Filling works on a copy. Writing the drawn item into the authored offer would fix it for later
  // choices as well.
  EXPECT_TRUE(data.configs[0].rewards[0].item.empty()) << "the authored offer is not written into";
}

TEST_F(EventShop, TheShippedOffersReadAndEachCanBeFilledAndPriced) {
  const offers::SpecialOffersData& shipped = offers::SpecialOffersData::Load(events::GameEventSpecialOffersController::kDataPath);
  // At least as many offers as the limit of five, so a full shop is possible.
  ASSERT_GE(shipped.configs.size(), 5u);
  EXPECT_EQ(shipped.maxOffersCount, 5);
  // Taken by value because FillRewards writes the chosen rewards into its argument, and the loaded
  // data is const.
  for (SpecialOfferConfig config : shipped.configs) {
    EXPECT_GT(config.GetPrice(), 0) << config.offerName;
    EXPECT_TRUE(offers::SpecialOffersController::FillRewards(config)) << config.offerName;
  }
}

// The shop panel of the menu, opened by the pass screen's shop button.
struct EventShopPanel : EventShop {
  EventShopPanel() {
    // Over a landscape phone's canvas: a slot is shown, and pressable, only while wholly in the row's view.
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    // The cast holds because the canvas was created with a RectTransform as its transform.
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    panel = &testing_support::InstantiatePanel<events::GameEventShopPanel>("GameEventShopPanel", &canvas.transform());
    subs.Add<events::GameEventShopOpenEvent>(this, &EventShopPanel::OnOpen);
    subs.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &EventShopPanel::OnAnimationEnd);
    subs.Add<events::OnGoldTicketsBoughtEvent>(this, &EventShopPanel::OnTicketsBought);
    world.Step();
  }
  void OnOpen() { ++opened; }
  void OnAnimationEnd() { ++animationEnds; }
  void OnTicketsBought() { ++ticketsBought; }
  // Opens the panel as the pass screen does, then runs a second of world time so that it has
  // settled before slots are read or pressed.
  void Open() {
    Publish<events::OnHeroicChallengeShopButtonClickEvent>();
    world.RunFor(1.0);
  }
  // Asks the panel anew each time. Reopening rebuilds the slots, so pointers taken before it must
  // not be used afterwards.
  std::vector<GameEventSpecialOfferSlot*> Slots() { return panel->offers()->offerSlots(); }
  // The path is relative to the given object and must lead to one with a Button, since neither
  // lookup is checked for null.
  static void Press(engine::GameObject& slot, const char* path) {
    slot.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
  }

  events::GameEventShopPanel* panel = nullptr;
  int opened = 0;
  int animationEnds = 0;
  int ticketsBought = 0;
};

TEST_F(EventShopPanel, EveryOpeningLaysTheSameOffersOutAgainTheLastFirst) {
  Use({Offer("a", {Reward(SpecialOfferRewardType::gold, 300)}), Offer("b", {Reward(SpecialOfferRewardType::crystals, 30)}),
       Offer("c", {Reward(SpecialOfferRewardType::chest, 1, "SilverChest")})});
  EXPECT_FALSE(panel->isShown());
  Open();
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(opened, 1);
  const std::vector<std::string> chosen = Names(controller->GetHeroicChallengeOffers());
  std::vector<GameEventSpecialOfferSlot*> slots = Slots();
  ASSERT_EQ(slots.size(), 3u);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i]->config().offerName, chosen[i]);
    // With three offers the slots get sibling indexes 3, 2 and 1 in the order chosen, leaving 0
    // for the tickets offer.
    EXPECT_EQ(slots[i]->transform().GetSiblingIndex(), static_cast<int>(slots.size() - i)) << "the last offer first";
  }
  EXPECT_EQ(panel->ticketsSlot()->transform().GetSiblingIndex(), 0) << "the tickets offer leads";
  EXPECT_EQ(slots[0]->priceText()->text(), "1.99$");

  Press(panel->gameObject(), "content/Frame/closeButton");
  world.RunFor(1.0);
  EXPECT_FALSE(panel->isShown());
  Open();
  EXPECT_EQ(opened, 2);
  const std::vector<GameEventSpecialOfferSlot*> rebuilt = Slots();
  ASSERT_EQ(rebuilt.size(), 3u);
  for (std::size_t i = 0; i < rebuilt.size(); ++i) EXPECT_EQ(rebuilt[i]->config().offerName, chosen[i]);
  // Three slots plus the tickets offer make 4. Slots left over from the first opening would make
  // it 7.
  EXPECT_EQ(panel->offers()->transform().childCount(), 4) << "three offers and the tickets offer, the old slots gone";
}

TEST_F(EventShopPanel, FiveRewardsFillTheRowsOddFirstAndTheRussianTimerBreaksItsLine) {
  Use({Offer("five", {Reward(SpecialOfferRewardType::gold, 1), Reward(SpecialOfferRewardType::crystals, 2),
                      Reward(SpecialOfferRewardType::chest, 3, "SilverChest"), Reward(SpecialOfferRewardType::gold_ticket, 4),
                      Reward(SpecialOfferRewardType::crystals, 5)})});
  Open();
  ASSERT_EQ(Slots().size(), 1u);
  GameEventSpecialOfferSlot& slot = *Slots()[0];
  EXPECT_FALSE(slot.isOneReward());
  ASSERT_EQ(slot.cells().size(), 5u);
  // Rewards alternate between the rows: cells 0, 2 and 4 share the first and cells 1 and 3 the
  // second, so with an odd number the first row holds one more.
  const engine::Transform* rowOne = slot.cells()[0]->transform().parent();
  const engine::Transform* rowTwo = slot.cells()[1]->transform().parent();
  EXPECT_NE(rowOne, rowTwo);
  for (std::size_t i : {2u, 4u}) EXPECT_EQ(slot.cells()[i]->transform().parent(), rowOne) << i;
  EXPECT_EQ(slot.cells()[3]->transform().parent(), rowTwo);
  // The tickets are the fourth reward, so their flight starts from cell 3, found by reward type
  // and not by position.
  EXPECT_EQ(&slot.FlightStart(SpecialOfferRewardType::gold_ticket), &slot.cells()[3]->transform());

  const std::string english = slot.timerText()->text();
  // rfind with position 0 matches only at the start of the text, so this checks the prefix and
  // leaves the remaining time open.
  EXPECT_EQ(english.rfind("Ends in <color=#F8FB1AFF>", 0), 0u) << english;
  engine::Localization::SetCurrentLanguage("Russian");
  // Setting the language is followed by the event that tells the slots about it; the timer text is
  // read again only after that.
  Publish<ui::OnLanguageChangeEvent>();
  const std::string russian = slot.timerText()->text();
  EXPECT_EQ(russian.rfind(engine::Localization::Translate("tkEndsIn") + "\n<color=#F8FB1AFF>", 0), 0u) << russian;
}

TEST_F(EventShopPanel, APurchaseCreditsItsTicketsByTheirCountAndPlaysWithoutWaitingForTheServer) {
  struct Case {
    std::vector<SpecialOfferReward> tickets;
    const char* method;
    int flown;
  };
  // Two tickets go out as "buyEnergySmall" and ten as "buyEnergy". An offer without a ticket
  // reward still credits tickets: it also uses "buyEnergy" and counts as 5.
  for (const Case& c : {Case{{Reward(SpecialOfferRewardType::gold_ticket, 2)}, "buyEnergySmall", 2},
                        Case{{Reward(SpecialOfferRewardType::gold_ticket, 10)}, "buyEnergy", 10},
                        Case{{}, "buyEnergy", 5}}) {
    std::vector<SpecialOfferReward> rewards{Reward(SpecialOfferRewardType::gold, 100)};
    rewards.insert(rewards.end(), c.tickets.begin(), c.tickets.end());
    Use({Offer("tickets", rewards)});
    Open();
    ASSERT_EQ(Slots().size(), 1u);
    GameEventSpecialOfferSlot& slot = *Slots()[0];
    EXPECT_EQ(GameEventSpecialOfferSlot::TicketsCount(slot.config()), c.flown);
    // The cases share one store and one credit list, so each is measured against the values it
    // started with.
    const std::int64_t gold = NetworkPrefs::GetLong("Gold");
    const std::size_t pending = events::GoldTicketsCredit::Get()->Pending().size();
    const int ends = animationEnds;
    services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
    Press(slot.gameObject(), "buyButton");
    world.RunFor(testing_support::kButtonPress);
    world.Step();
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), gold + 100);
    // The button is locked after the purchase, so the same slot cannot be bought again while its
    // rewards play.
    EXPECT_FALSE(slot.buyButton()->interactable());
    const engine::Json kept = events::GoldTicketsCredit::Get()->Pending();
    ASSERT_EQ(kept.size(), pending + 1) << c.method;
    // An entry without a "method" field is read as "buyEnergySmall", so the field may be absent
    // for the small credit but must be there for the other.
    EXPECT_EQ(kept.back().value("method", std::string("buyEnergySmall")), c.method);
    EXPECT_EQ(kept.back()["eventNumber"], 12);
    // Long enough for two reward waits with half a second to spare; the ends are counted only
    // after that.
    world.RunFor(2 * GameEventSpecialOfferSlot::kRewardWait + 0.5);
    EXPECT_EQ(animationEnds, ends + 1) << "the rewards played though the credit is still kept";
    EXPECT_EQ(events::GoldTicketsCredit::Get()->Pending().size(), pending + 1);
  }
}

TEST_F(EventShopPanel, TheTicketsOfferIsHiddenForAnEventThatHasItAndShownForOneThatHasNot) {
  // The tickets slot belongs to the panel and is not rebuilt with the offers, so this pointer
  // stays usable across both openings.
  events::TicketsSpecialOfferSlot* tickets = panel->ticketsSlot();
  ASSERT_NE(tickets, nullptr);
  Open();
  EXPECT_TRUE(tickets->gameObject().activeSelf());
  EXPECT_EQ(tickets->transform().Find("buyButton/price")->gameObject().GetComponent<engine::Text>()->text(), "1.99$");
  // A copy of the current event, so that only the bought flag differs; the current event itself
  // stays unchanged.
  auto bought = std::make_shared<events::GameEventChallengeData>(*events::GameEventsManager::Get().currentEventData());
  bought->isSpecialTicketsOfferBought = true;
  // Selecting an event changes the offer while the panel is open, without another opening.
  Publish<events::OnGameEventSelectButtonClickEvent>(bought);
  EXPECT_FALSE(tickets->gameObject().activeSelf());
  Publish<events::OnGameEventSelectButtonClickEvent>(std::make_shared<events::GameEventChallengeData>());
  EXPECT_TRUE(tickets->gameObject().activeSelf());
  // The offer is visible at this point, so hiding it has to come from the opening itself, which
  // reads the manager's current event and not the last one selected.
  events::GameEventsManager::Get().SetCurrentEvent(bought);
  Open();
  EXPECT_FALSE(tickets->gameObject().activeSelf()) << "opened over an event whose offer is bought";
}

}  // namespace
