/*
 * Feeds configuration documents to the pop-up offers controller and checks which offers it keeps
 * and in which order it asks for them to be shown. A controller takes one document, so the tests
 * replace it for each further document, while the store carries over what an account must
 * remember. Reading picks a variant; an event then stands for entering the menu and starts the
 * queue. The queue shows one offer, waits for that offer's check event, moves on, and publishes an
 * end event when nothing is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "services/AnalyticsSdk.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using engine::TimeSpan;
using offers::PopUpOfferType;

// An entry that is due at once: it asks for no day and no launch count. Tests change single fields
// of the result to hold an offer back.
Json Entry(int place, int priority, int isActive = 1) {
  return {{"isActive", isActive}, {"duration", 24},     {"place", place},
          {"priority", priority}, {"gameDayNumber", 0}, {"gameLaunchNumber", 0}};
}

// The kinds the queue asks to show, in order, and how often it ended.
struct QueueListener {
  // Hears only what is published after it is made, so it is created after the document is read and
  // before the menu is entered.
  QueueListener() {
    subs.Add<offers::OnShowNextPopUpOfferEvent>(this, &QueueListener::OnShow);
    subs.Add<offers::OnPopUpOffersCheckEvent>(this, &QueueListener::OnEnd);
  }
  void OnShow(const PopUpOfferType& type) { shown.push_back(type); }
  void OnEnd() { ++ends; }
  std::vector<PopUpOfferType> shown;
  int ends = 0;
  core::Subscriptions subs;
};

struct PopUpOffers : testing_support::OffersFixture {
  PopUpOffers() {
    // Set before the first controller is made. The account is at day zero, and later days are
    // reached by moving the clock.
    NetworkPrefs::SetString("FirstLaunchTime", Now().ToString("yyyy-MM-dd HH:mm:ss"));
    NewRun();
  }
  // Needed for each further document, as a controller ignores a second one. The store is kept, so
  // a variant drawn earlier is still there.
  void NewRun() {
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("PopUpOffers").AddComponent<offers::PopUpOffersController>();
  }
  std::vector<PopUpOfferType> Kinds() const {
    std::vector<PopUpOfferType> kinds;
    for (const offers::PopUpOfferData& data : controller->offersData()) kinds.push_back(data.offerType);
    return kinds;
  }
  void MenuEntry() {
    // This event is what sets the queue going; the tests treat it as the player's arrival in the
    // menu.
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestIntroFinishedEvent>().Publish({});
  }
  static int TestReports() {
    return static_cast<int>(services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics)
                                .Find("event", "OffersTestConfigNumber")
                                .size());
  }

  offers::PopUpOffersController* controller = nullptr;
  // Variant 0 offers the gold offer, variant 1 the ninja pack; an entry not active is left out.
  const Json configs = Json::array({Json{{"goldOffer", Entry(0, 0)}, {"pigBank", Entry(0, 0, 2)}},
                                    Json{{"ninjaPack", Entry(0, 0)}, {"goldOffer", Entry(0, 0, 0)}}});
};

// With neither a test nor a default, variant 0 is read. A test date in 2099 lies after the
// account's first launch, so the default stays in force. "2020-01-01" is in the past but not in
// day.month.year form, and is treated as no test at all.
TEST_F(PopUpOffers, TheVariantIsTheDefaultOneUnlessTheAccountTakesPartInTheTest) {
  struct Case {
    const char* label;
    Json document;
    PopUpOfferType kind;
  };
  const Case cases[] = {{"no test, no default", {{"configs", configs}}, PopUpOfferType::goldOffer},
                        {"the default", {{"configs", configs}, {"defaultConfig", 1}}, PopUpOfferType::ninjaPack},
                        {"a test begun after the first launch",
                         {{"configs", configs}, {"defaultConfig", 1}, {"testDate", "01.01.2099"}},
                         PopUpOfferType::ninjaPack},
                        {"a date in another form",
                         {{"configs", configs}, {"defaultConfig", 1}, {"testDate", "2020-01-01"}},
                         PopUpOfferType::ninjaPack}};
  for (const Case& c : cases) {
    NewRun();
    controller->Read(c.document.dump());
    EXPECT_EQ(Kinds(), std::vector<PopUpOfferType>{c.kind}) << c.label;
  }
  // None of the four documents above may leave a draw in the store or send a report.
  EXPECT_FALSE(NetworkPrefs::HasKey(offers::PopUpOffersController::kTestKey));
  EXPECT_EQ(TestReports(), 0);

  // An account first launched on or after the test day draws its variant once and keeps it.
  const Json tested = {{"configs", configs}, {"defaultConfig", 0}, {"testDate", "01.01.2020"}};
  NewRun();
  controller->Read(tested.dump());
  ASSERT_TRUE(NetworkPrefs::HasKey(offers::PopUpOffersController::kTestKey));
  const int drawn = NetworkPrefs::GetInt(offers::PopUpOffersController::kTestKey);
  const std::vector<PopUpOfferType> kinds = Kinds();
  // The draw may fall on either variant, so the expected kind follows the stored number.
  EXPECT_EQ(kinds, std::vector<PopUpOfferType>{drawn == 0 ? PopUpOfferType::goldOffer : PopUpOfferType::ninjaPack});
  // Several runs, because a variant drawn afresh could match the first one by chance.
  for (int run = 0; run < 3; ++run) {
    NewRun();
    controller->Read(tested.dump());
    EXPECT_EQ(Kinds(), kinds);
  }
  EXPECT_EQ(NetworkPrefs::GetInt(offers::PopUpOffersController::kTestKey), drawn);
  // Four runs read the test document, yet the drawn variant is reported once.
  EXPECT_EQ(TestReports(), 1);
}

// Covers a document that did not arrive, text that does not parse, configs that are missing or
// have no variants, a default index of 4 where there is one variant, and a kind that does not
// exist. Each gives an empty list, and readiness is still announced, so listeners are not left
// waiting.
TEST_F(PopUpOffers, BadDocumentsGiveNoOffersAndStillAnnounceReadiness) {
  struct Ready {
    Ready() { subs.Add<offers::OnPopUpOffersControllerReadyEvent>(this, &Ready::On); }
    void On() { ++count; }
    int count = 0;
    core::Subscriptions subs;
  } ready;
  const std::optional<std::string> documents[] = {std::nullopt,
                                                  "",
                                                  "not json",
                                                  R"({"configs":[]})",
                                                  R"({"defaultConfig":0})",
                                                  R"({"configs":[{"goldOffer":{"isActive":1}}],"defaultConfig":4})",
                                                  R"({"configs":[{"goldOffers":{"isActive":1}}]})"};
  for (const std::optional<std::string>& document : documents) {
    NewRun();
    controller->Read(document);
    EXPECT_TRUE(controller->offersData().empty()) << document.value_or("(none)");
  }
  EXPECT_EQ(ready.count, 7);
  // Read once per run: a later document changes nothing.
  controller->Read(Json{{"configs", configs}}.dump());
  EXPECT_TRUE(controller->offersData().empty());
  // The valid document is not read, as this controller has had its one, but the call still
  // announces readiness: 7 + 1.
  EXPECT_EQ(ready.count, 8);
}

TEST_F(PopUpOffers, EachMenuEntryQueuesTheDueOffersByPriorityOneAtATime) {
  // Comes first by its priority once it is due, which takes a whole day from the first launch.
  Json dayOne = Entry(0, -9);
  dayOne["gameDayNumber"] = 1;
  Json blocked = Entry(0, -9);
  blocked["blockOffer"] = "ninjaPack";
  blocked["blockOfferDelay"] = 24;
  // The piggy bank and the gold offer never answer a queue turn: queued, they would hold the queue.
  const Json variant = {{"ninjaPack", Entry(0, 5)},    {"heroUnlock", Entry(0, -5)},      {"heroUpgrade", dayOne},
                        {"chapterPack", Entry(-1, 0)}, {"ninjaCopiesPack", Entry(1, -9)}, {"pigBank", Entry(0, -9)},
                        {"goldOffer", Entry(0, -9)}};
  controller->Read(Json{{"configs", Json::array({variant})}}.dump());
  QueueListener queue;
  MenuEntry();
  // Equal priorities keep the configuration's order; the chapter pack is queued at any later place.
  const std::vector<PopUpOfferType> order = {PopUpOfferType::heroUnlock, PopUpOfferType::chapterPack,
                                             PopUpOfferType::ninjaPack};
  // One offer is out and has not answered, so the other two are held back.
  EXPECT_EQ(queue.shown, std::vector<PopUpOfferType>{order[0]});
  auto& bus = core::GlobalEventManager::Get();
  // Each check event is the answer of the offer being shown, and the queue asks for the next one
  // in the same call.
  bus.GetEvent<offers::OnHeroUnlockOfferCheckEvent>().Publish();
  bus.GetEvent<offers::OnChapterPackOfferCheckEvent>().Publish();
  EXPECT_EQ(queue.shown, order);
  EXPECT_EQ(queue.ends, 0);
  // The last offer answers, and only now does the queue end.
  bus.GetEvent<offers::OnNinjaPackOfferCheckEvent>().Publish();
  EXPECT_EQ(queue.ends, 1);  // the first-show chain starts

  // A whole day after the first launch the day-one offer is due as well.
  Later(TimeSpan::FromHours(23));
  queue.shown.clear();
  // 23 hours are not a whole day yet, so the front is unchanged.
  MenuEntry();
  EXPECT_EQ(queue.shown.front(), PopUpOfferType::heroUnlock);
  // 25 hours in total. The queue begun at the last menu entry was not answered; entering the menu
  // again starts over from the front.
  Later(TimeSpan::FromHours(2));
  queue.shown.clear();
  MenuEntry();
  EXPECT_EQ(queue.shown.front(), PopUpOfferType::heroUpgrade);
}

// The blocker's buy time decides, read from the store. The blocking pack itself sits at place 9,
// so it stays out of the queue and cannot be mistaken for a result.
TEST_F(PopUpOffers, ABlockedOfferWaitsUntilItsBlockerWasBoughtLongerAgoThanItsDelay) {
  Json blocked = Entry(0, 0);
  blocked["blockOffer"] = "chapterPack";
  blocked["blockOfferDelay"] = 24;
  Json orphan = Entry(0, 1);
  orphan["blockOffer"] = "ninjaPack";  // a blocking kind without an entry of its own
  const Json variant = {{"chapterPack", Entry(9, 0)}, {"heroUnlock", blocked}, {"heroUpgrade", orphan}};
  controller->Read(Json{{"configs", Json::array({variant})}}.dump());
  // Each call has its own listener. Nobody answers the queue here, so the result holds the first
  // due offer or nothing.
  const auto queued = [this] {
    QueueListener queue;
    MenuEntry();
    return queue.shown;
  };
  const std::vector<PopUpOfferType> heroUnlock = {PopUpOfferType::heroUnlock};
  // Being empty also shows that the offer whose blocker has no entry is not queued.
  EXPECT_EQ(queued(), std::vector<PopUpOfferType>{});  // the chapter pack is not bought yet
  NetworkPrefs::SetLong("ChapterPackBuyTime", Now().ToUnixSeconds());
  // The clock runs on by itself during the test, so the checks keep two seconds from the border:
  // 24 h - 2 s is still blocked, and 4 s more gives 24 h + 2 s.
  Later(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
  EXPECT_EQ(queued(), std::vector<PopUpOfferType>{});  // within the delay
  Later(TimeSpan::FromSeconds(4));
  EXPECT_EQ(queued(), heroUnlock);
}

TEST_F(PopUpOffers, AMenuScreenWaitingToBeRestoredSkipsTheQueue) {
  controller->Read(Json{{"configs", Json::array({Json{{"ninjaPack", Entry(0, 0)}}})}}.dump());
  // Has to be set before the menu is entered, which is when the queue looks at it.
  ui::MainMenuUIStateLoader::SetNinjaOfferWindow();
  QueueListener queue;
  MenuEntry();
  EXPECT_TRUE(queue.shown.empty());
  // The end is published although nothing was shown, so whatever follows the queue still gets its
  // turn.
  EXPECT_EQ(queue.ends, 1);
}

}  // namespace
