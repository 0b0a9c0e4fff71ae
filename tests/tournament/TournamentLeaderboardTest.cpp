#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/modes/tournament/LeaderboardController.h"
#include "src/modes/tournament/TournamentEndWindowController.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ScriptedServerLogin.h"

namespace {

using engine::Json;
using modes::LeaderboardController;
using modes::TournamentEndWindowController;

// The logged-in client's end window and board, over the local server with a scripted one in front.
class TournamentBoard : public testing_support::ScriptedServerLogin {
 protected:
  void SetUp() override {
    NewRun();
    scripted.Watch("getRanks");
    scripted.Watch("setRank");
  }
  // A run's end window and board, anew.
  void NewRun() {
    world.In(0, [&] {
      board = &testing_support::InstantiatePanel<LeaderboardController>("TournamentLeaderboard");
      window = &testing_support::InstantiatePanel<TournamentEndWindowController>("TournamentEndWindow");
      window->set_leaderboardController(board);
      window->Show(7, 60);
    });
  }
  int CallsOf(const std::string& method) const {
    int count = 0;
    for (const auto& call : scripted.Calls()) count += call.method == method ? 1 : 0;
    return count;
  }
  // Types the name and presses the board's button; steps until the list's reply came.
  void Submit(const std::string& name) {
    const int asked = CallsOf("getRanks");
    world.In(0, [&] {
      window->nameInput()->set_text(name);
      window->ShowLidderBoard();
    });
    world.RunUntil([&] { return CallsOf("getRanks") > asked; }, 10.0);
    world.RunFor(1.0);
  }
  // Each row as "name|wave|score".
  std::vector<std::string> Rows() {
    return world.In(0, [&] {
      std::vector<std::string> rows;
      for (modes::LeaderboardItem* row : board->rows()) {
        rows.push_back(row->nameText()->text() + "|" + row->waveText()->text() + "|" + row->scoreText()->text());
      }
      return rows;
    });
  }
  bool Shown() { return world.In(0, [&] { return board->isShown(); }); }

  LeaderboardController* board = nullptr;
  TournamentEndWindowController* window = nullptr;
};

TEST_F(TournamentBoard, TheEndWindowShowsTheWavesAndScoreAndAnEmptyNameKeepsTheBoardClosed) {
  world.In(0, [&] {
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->waveText()->text(), "You lasted 7 waves");
    EXPECT_EQ(window->scoreText()->text(), "Score: 60");
  });
  Submit("");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(CallsOf("getRanks"), 0);
  EXPECT_EQ(CallsOf("setRank"), 0);
}

// Taken names gain " I" until free; the board lists the server's entries and the player's once,
// highest first, and a second show lists the board again without a second submission.
TEST_F(TournamentBoard, TheScoreGoesUnderAFreeNameOnceAndShowsOnceInTheSortedBoard) {
  for (const auto& [device, name, score] : {std::tuple{"rival-1", "Ann", "80"}, std::tuple{"rival-2", "Bob", "50"},
                                            std::tuple{"rival-3", "Ann I", "10"}}) {
    ASSERT_EQ(testing_support::ServerCall(local.server(), device, "setRank", Json::array({name, score}))["code"], 0);
  }
  Submit("Ann");
  ASSERT_TRUE(Shown());
  const std::vector<std::string> expected{"1. Ann|0|80", "2. Ann I I|0|60", "3. Bob|0|50", "4. Ann I|0|10"};
  EXPECT_EQ(Rows(), expected);
  ASSERT_TRUE(world.RunUntil([&] { return CallsOf("setRank") == 1; }, 10.0));
  world.RunFor(1.0);
  const Json ranks = testing_support::ServerCall(local.server(), "rival-1", "getRanks")["data"];
  EXPECT_NE(std::find(ranks.begin(), ranks.end(), Json::array({"Ann I I", "60"})), ranks.end()) << ranks;

  Submit("Ann");
  EXPECT_EQ(CallsOf("getRanks"), 2);
  EXPECT_EQ(Rows(), expected) << "the player's row once, from the server's list";
  EXPECT_EQ(CallsOf("setRank"), 1) << "one submission per run";
  EXPECT_EQ(testing_support::ServerCall(local.server(), "rival-1", "getRanks")["data"].size(), 4u);
}

// A refused list leaves the board closed and sends nothing; a list of another shape is logged and
// the board shows the player's row alone.
TEST_F(TournamentBoard, AReplyThatIsNotAListOfPairsShowsAnEmptyBoardAndARefusalNone) {
  struct Case {
    const char* label;
    Json result;
    bool shown;
  };
  const std::vector<Case> cases{
      {"refused", {{"code", 3}, {"data", nullptr}}, false},
      {"data not a list", {{"code", 0}, {"data", "Ann"}}, true},
      {"an entry not a pair", {{"code", 0}, {"data", Json::array({Json::array({"Ann", "80"}), Json::array({"Bob"})})}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NewRun();
    scripted.AnswerResult("getRanks", c.result);
    testing_support::LogRecord log(world.client(0));
    const int sent = CallsOf("setRank");
    Submit("Cleo");
    EXPECT_EQ(Shown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Rows(), std::vector<std::string>{"1. Cleo|0|60"});
      EXPECT_EQ(log.Errors().size(), 1u);
      EXPECT_EQ(CallsOf("setRank"), sent + 1);
    } else {
      EXPECT_TRUE(Rows().empty());
      EXPECT_EQ(CallsOf("setRank"), sent);
    }
  }
}

}  // namespace
