/*
 * Runs the counter's update once on a prepared store for each case and reads
 * BattlePassShowGameCount back from NetworkPrefs.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/progression/BattlePassPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

struct ShowCounterCase {
  const char* name;
  engine::Json prefs;
  // Value of BattlePassShowGameCount after a single update, not the amount added.
  int expected;
};

// The launch counts the games in which the battle pass buy panel may show, up to 2, until it showed.
TEST(BattlePassShowCounterTest, CountsUpToTwoUntilTheBuyPanelShowed) {
  // A missing counter counts as 0 and becomes 1, and 1 becomes 2. 2 stays, and once
  // IsBattlePassBuyShowed is set a 1 stays as well.
  const ShowCounterCase cases[] = {
      {"new account", engine::Json::object(), 1},
      {"second game", {{"BattlePassShowGameCount", 1}}, 2},
      {"stops at two", {{"BattlePassShowGameCount", 2}}, 2},
      {"buy panel already shown", {{"IsBattlePassBuyShowed", 1}, {"BattlePassShowGameCount", 1}}, 1},
  };
  for (const ShowCounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps one case's store out of the next.
    testing_support::TestWorld world{1};
    engine::ContextScope scope{world.client(0)};
    testing_support::LoadStore("a", c.prefs);
    progression::BattlePassPanel::UpdateBattlePassShowBuyPanelCounter();
    EXPECT_EQ(backend::NetworkPrefs::GetInt("BattlePassShowGameCount"), c.expected);
  }
}

}  // namespace
