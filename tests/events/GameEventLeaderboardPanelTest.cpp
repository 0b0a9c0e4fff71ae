#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/EventBoard.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/HttpClient.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventLeaderboardPanel.h"
#include "src/events/GameEventLeaderboardSlot.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/LeaderboardPlayerData.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ScriptedServerLogin.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using events::GameEventLeaderboardPanel;
using events::GameEventLeaderboardSlot;

constexpr const char* kEvent = "tkHeroicChallenge";
constexpr int kOwnPoints = 900;

std::shared_ptr<eventmodes::HeroicChallengeGameEventData> Event(int number) {
  auto event = std::make_shared<eventmodes::HeroicChallengeGameEventData>();
  event->eventType = events::GameEventType::heroic_challenge;
  event->eventName = kEvent;
  event->eventNumber = number;
  event->coinSprite = "HeroicChallengePassCoin";
  for (const auto& [min, max] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 20}, {20, 100}, {100, 1000}}) {
    events::GameEventRewardPack pack;
    pack.minRank = min;
    pack.maxRank = max;
    event->rewardsPacks.push_back(pack);
  }
  return event;
}

// A logged-in player with the leaderboard window of the menu; the local server's boards are made
// of rivals around the player's own run, and every "getRatings" is recorded on its way.
class Leaderboard : public testing_support::ScriptedServerLogin {
 protected:
  Leaderboard() {
    services::HttpClient::Get().SetAnswerWait(10000);
    panel = &testing_support::InstantiatePanel<GameEventLeaderboardPanel>("GameEventLeaderboardPanel");
    scripted.Watch("getRatings");
    world.Step();
  }
  // count rivals, ownPlace of them ahead of the player's run.
  void Board(int number, int count, int ownPlace) {
    ASSERT_TRUE(event_board::Seed(local.server(), kEvent, number, event_board::Around(count, ownPlace, kOwnPoints)));
    ASSERT_TRUE(event_board::FinishRun(local.server(), backend::LoginController::session(), kEvent, number, kOwnPoints));
  }
  bool Settled() const {
    return !panel->isLoading() && !panel->isDataLoading() && panel->playerSlot() &&
           panel->playerSlot()->gameObject().activeSelf();
  }
  void Open(int number) {
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventShowResultsButtonClickEvent>().Publish(Event(number));
    ASSERT_TRUE(world.RunUntil([&] { return Settled(); }, 60.0));
  }
  // A scroll to the list's end (1 its top, 0 its bottom), then its page's answer.
  void ScrollTo(float value) {
    panel->scroll().set_verticalNormalizedPosition(value);
    world.RunUntil([&] { return !panel->isLoading(); }, 60.0);
    world.RunFor(0.2);
  }
  std::vector<int> Places() const {
    std::vector<int> places;
    for (const auto& slot : panel->slots()) places.push_back(slot->rank());
    return places;
  }
  int PlayerIndex() const {
    for (std::size_t i = 0; i < panel->slots().size(); ++i) {
      if (panel->slots()[i].get() == panel->playerSlot()) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<int> RatingsOffsets() const {
    std::vector<int> offsets;
    for (const auto& call : scripted.Calls()) {
      if (call.method == "getRatings") offsets.push_back(call.params[3].get<int>());
    }
    return offsets;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> places;
    for (int i = from; i <= to; ++i) places.push_back(i);
    return places;
  }

  engine::ContextScope scope{world.client(0)};
  GameEventLeaderboardPanel* panel = nullptr;
};

// The own place 40 of 61: a page of 20 around it, then upward pages from 11 and from 0 that take
// only the places not yet shown, then the last page downward; the player shows once, at the own
// place, pinned to the window's edge while its place is scrolled away.
TEST_F(Leaderboard, PlaceFortyOpensOnItsPageAndPagesUpwardFromElevenThenZero) {
  Board(12, 60, 40);
  Open(12);
  EXPECT_EQ(RatingsOffsets(), std::vector<int>{31});
  EXPECT_EQ(Places(), Range(31, 50));
  ASSERT_EQ(PlayerIndex(), 9);
  const GameEventLeaderboardSlot& own = *panel->playerSlot();
  EXPECT_EQ(own.rankText().text(), "41");
  EXPECT_EQ(own.scoreText().text(), std::to_string(kOwnPoints));
  EXPECT_EQ(own.playerNameText().text(), social::PlayerName::GetName());
  EXPECT_EQ(own.bg().sprite(), own.playerBg);
  EXPECT_EQ(panel->slots()[0]->playerNameText().text(), event_board::Around(60, 40, kOwnPoints)[31].name);
  EXPECT_TRUE(panel->canLoadTopPlayers());
  EXPECT_TRUE(panel->canLoadBottomPlayers());

  ScrollTo(1.0f);
  EXPECT_EQ(RatingsOffsets(), (std::vector<int>{31, 11}));
  EXPECT_EQ(Places(), Range(11, 50));
  ScrollTo(1.0f);
  EXPECT_EQ(RatingsOffsets(), (std::vector<int>{31, 11, 0}));
  EXPECT_EQ(Places(), Range(0, 50));
  EXPECT_FALSE(panel->canLoadTopPlayers());
  EXPECT_EQ(PlayerIndex(), 40);
  ScrollTo(1.0f);
  EXPECT_EQ(RatingsOffsets().size(), 3u) << "nothing more upward";

  ScrollTo(0.0f);
  EXPECT_EQ(RatingsOffsets(), (std::vector<int>{31, 11, 0, 51}));
  EXPECT_EQ(Places(), Range(0, 60)) << "each place once, the player's too";
  EXPECT_FALSE(panel->canLoadBottomPlayers()) << "a page of 10";
  // At the list's bottom the own place lies above the view: the row waits at the top edge.
  EXPECT_TRUE(panel->isPlayerSlotPinned());
  EXPECT_EQ(panel->playerSlot()->transform().parent(), panel->transform().Find("content/Frame/playerSlotTopPlace"));
  int ownRows = 0;
  for (const auto& slot : panel->slots()) ownRows += slot->bg().sprite() == own.playerBg ? 1 : 0;
  EXPECT_EQ(ownRows, 1);

  // An ordinary run's invitation closes the window and its rows go.
  core::GlobalEventManager::Get().GetEvent<social::OnInviteAcceptClickEvent>().Publish();
  world.RunFor(1.0);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(panel->slots().empty());
  EXPECT_EQ(panel->transform().Find("content/Frame/mask/scrollContent")->childCount(), 1) << "the placeholder alone";
}

// Near the top the first page starts at place 0 or pages upward once to it.
TEST_F(Leaderboard, PlacesFourAndTwentyFiveStartTheirPagesAtZeroAndSixteen) {
  struct Case {
    int number;
    int ownPlace;
    std::vector<int> offsets;
    std::vector<int> places;
    bool canLoadTop;
  };
  for (const Case& c : {Case{12, 4, {0}, Range(0, 19), false}, Case{13, 25, {16}, Range(16, 35), true}}) {
    SCOPED_TRACE(c.ownPlace);
    Board(c.number, 40, c.ownPlace);
    const std::size_t before = RatingsOffsets().size();
    Open(c.number);
    const std::vector<int> offsets = RatingsOffsets();
    EXPECT_EQ(std::vector<int>(offsets.begin() + static_cast<long>(before), offsets.end()), c.offsets);
    EXPECT_EQ(Places(), c.places);
    EXPECT_EQ(panel->slots()[static_cast<std::size_t>(PlayerIndex())]->rank(), c.ownPlace);
    EXPECT_EQ(panel->canLoadTopPlayers(), c.canLoadTop);
    if (c.canLoadTop) {
      ScrollTo(1.0f);
      EXPECT_EQ(RatingsOffsets().back(), 0);
      EXPECT_EQ(Places(), Range(0, 35));
      EXPECT_FALSE(panel->canLoadTopPlayers());
    }
    panel->Close();
    world.RunFor(1.0);
  }
}

// The server's own place wins over where a page lists the player, with the own points; unknown
// accounts show without a name and with the first avatar; a page of 19 is the last one.
TEST_F(Leaderboard, APageListingThePlayerElsewhereShowsItOnceAtItsOwnPlace) {
  const std::string own = backend::NetworkPrefs::accountID();
  scripted.AnswerResult("getMyRating", Json{{"code", 0}, {"data", 77}});
  scripted.AnswerResult("getMyRatingPosition", Json{{"code", 0}, {"data", 2}});
  Json page = Json::array({"a", 100, "b", 90, "c", 80, own, 70});
  for (int i = 0; i < 15; ++i) page.insert(page.end(), {"x" + std::to_string(i), 60 - i});
  ASSERT_EQ(page.size(), 38u) << "19 entries";
  scripted.AnswerResult("getRatings", Json{{"code", 0}, {"data", page}});
  Open(12);
  EXPECT_EQ(Places(), Range(0, 18));
  ASSERT_EQ(PlayerIndex(), 2);
  EXPECT_EQ(panel->playerSlot()->scoreText().text(), "77");
  EXPECT_EQ(panel->slots()[3]->scoreText().text(), "80") << "the account at the own place moves down one";
  EXPECT_EQ(panel->slots()[4]->scoreText().text(), "60") << "the page's own entry is left out";
  EXPECT_EQ(panel->slots()[0]->playerNameText().text(), "");
  EXPECT_EQ(panel->slots()[0]->playerIcon().sprite(), "AccountIcon1");
  EXPECT_FALSE(panel->canLoadBottomPlayers());
  const std::size_t asked = scripted.Calls().size();
  ScrollTo(0.0f);
  EXPECT_EQ(scripted.Calls().size(), asked) << "no page after a short one";
}

// A names reply with another code is logged and lifts the loading; a failed page frees the next
// load, which then comes.
TEST_F(Leaderboard, AWrongNamesCodeAndAFailedPageLiftTheLoadingAndLeaveTheNextLoadFree) {
  Board(12, 40, 4);
  Open(12);
  ASSERT_EQ(Places(), Range(0, 19));
  testing_support::LogLines log;
  scripted.AnswerResult("getPlayersInfo", Json{{"code", 3}, {"data", Json::array()}});
  ScrollTo(0.0f);
  EXPECT_TRUE(log.Has("Wrong code: 3"));
  EXPECT_FALSE(panel->isLoading());
  EXPECT_FALSE(panel->isDataLoading());
  EXPECT_EQ(Places(), Range(0, 19));
  scripted.Forget("getPlayersInfo");
  scripted.AnswerError("getRatings", -32000, "down");
  ScrollTo(0.5f);
  ScrollTo(0.0f);
  EXPECT_FALSE(panel->isLoading());
  EXPECT_FALSE(panel->isDataLoading());
  scripted.Forget("getRatings");
  ScrollTo(0.5f);
  ScrollTo(0.0f);
  EXPECT_EQ(Places(), Range(0, 39));
  EXPECT_EQ(RatingsOffsets().back(), 20);
}

// A refused first request is asked again 2 s later while the window is open; the chain goes on
// once it passes.
TEST_F(Leaderboard, ARefusedPlaceIsAskedAgainTwoSecondsLater) {
  Board(12, 30, 4);
  scripted.AnswerError("getMyRatingPosition", -32000, "busy");
  const auto asked = [&] {
    const auto calls = scripted.Calls();
    return std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.method == "getMyRatingPosition"; });
  };
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventShowResultsButtonClickEvent>().Publish(Event(12));
  world.RunFor(1.0);
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(panel->isLoading());
  world.RunFor(2.0);
  EXPECT_EQ(asked(), 2);
  scripted.Forget("getMyRatingPosition");
  ASSERT_TRUE(world.RunUntil([&] { return Settled(); }, 60.0));
  EXPECT_EQ(Places(), Range(0, 19));
}

// Medals for the first three places; the others show their band's chest, the last one past the list.
TEST(LeaderboardSlot, MedalsAndChestsFollowThePlace) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  auto& slot = testing_support::InstantiatePanel<GameEventLeaderboardSlot>("GameEventLeaderboardSlot");
  slot.chestsIcons = {{"ChestA", {90, 90}}, {"ChestB", {80, 80}}, {"ChestC", {70, 70}}, {"ChestD", {60, 60}},
                      {"ChestE", {50, 50}}};
  struct Case {
    int rank;
    const char* medal;  // null: none shown
    const char* chest;
  };
  const auto event = Event(12);
  for (const Case& c : {Case{0, "RankGold", "ChestA"}, Case{1, "RankSilver", "ChestB"}, Case{2, "RankBronze", "ChestC"},
                        Case{3, nullptr, "ChestD"}, Case{25, nullptr, "ChestE"}, Case{500, nullptr, "ChestE"}}) {
    slot.Set(events::LeaderboardPlayerData{c.rank, 10, "Ann", "AccountIcon3", "id"}, *event);
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(slot.rankText().text(), std::to_string(c.rank + 1));
    EXPECT_EQ(slot.rankImage().gameObject().activeSelf(), c.medal != nullptr);
    if (c.medal) {
      EXPECT_EQ(slot.rankImage().sprite(), c.medal);
    }
    EXPECT_EQ(slot.rewardImage().sprite(), c.chest);
    EXPECT_EQ(slot.coinImage().sprite(), "HeroicChallengePassCoin");
  }
}

}  // namespace
