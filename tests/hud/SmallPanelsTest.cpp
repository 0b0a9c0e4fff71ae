/*
 * Checks three small pieces of UI against stored values: the talent reminder, the token label and
 * the closing word of the end-of-run panel. Each test loads a store, builds its panel from a
 * layout and lets the world run briefly before it publishes an event or changes state. Store
 * writes alone are not expected to move the reminder or the label; these are refreshed when their
 * event is published.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/TalantEvents.h"
#include "src/hud/EndGamePanel.h"
#include "src/net/rooms/Difficult.h"
#include "src/run/GameManager.h"
#include "src/ui/TokensViewer.h"
#include "src/ui/UnusedTalantsTooltip.h"
#include "src/ui/WinWindow.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

struct SmallPanels : ::testing::Test {
  // Waits slightly longer than the button's press animation, since the click takes effect only
  // after it. The path must lead to an object with a Button.
  void Press(engine::GameObject& root, const std::string& path) {
    root.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.05);
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

// The talent reminder over a player's card loads and level loads, as the run director counts them.
TEST_F(SmallPanels, TheTalentReminderShowsFirstThenEveryThirdLevelLoadUntilThePointsAreSpent) {
  testing_support::LoadStore("a", {{"TalantPoints", 2}});
  auto& tooltip = testing_support::InstantiatePanel<ui::UnusedTalantsTooltip>("UnusedTalantsTooltip");
  world.RunFor(0.05);
  const auto cardsLoad = [] {
    core::CardsEndLoadEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  };
  // Does the counting that a level load brings: one more while there is at least one point, back
  // to 0 when there is none. It does not touch the tooltip, so cardsLoad has to follow for the new
  // count to matter.
  const auto levelLoad = [] {
    NetworkPrefs::SetInt("TalantsTooltipCounter", NetworkPrefs::GetInt("TalantPoints") >= 1
                                                      ? NetworkPrefs::GetInt("TalantsTooltipCounter") + 1
                                                      : 0);
  };
  EXPECT_FALSE(tooltip.isShown());
  cardsLoad();
  EXPECT_TRUE(tooltip.isShown()) << "a new player with points sees it at once";
  // The default of -1 tells a flag that was written as 0 from one that was never written.
  EXPECT_EQ(engine::DeviceSettings::GetInt("ShowFirsTalantsTooltip", -1), 0);

  Press(tooltip.gameObject(), "bubble");
  EXPECT_FALSE(tooltip.isShown());
  // Closing the first reminder leaves the counter at 1, so the next level loads bring it to 2,
  // which stays hidden, and 3, which shows.
  EXPECT_EQ(NetworkPrefs::GetInt("TalantsTooltipCounter"), 1);

  levelLoad();
  cardsLoad();
  EXPECT_FALSE(tooltip.isShown()) << "counter 2";
  levelLoad();
  cardsLoad();
  EXPECT_TRUE(tooltip.isShown()) << "counter 3";

  // No level load follows here, so it is the card load itself that hides the reminder and sets the
  // counter to 0.
  NetworkPrefs::SetInt("TalantPoints", 0);
  cardsLoad();
  EXPECT_FALSE(tooltip.isShown());
  EXPECT_EQ(NetworkPrefs::GetInt("TalantsTooltipCounter"), 0);
}

TEST_F(SmallPanels, APlayerWithoutPointsNeverSeesTheReminder) {
  testing_support::LoadStore("a", {{"TalantPoints", 0}});
  auto& tooltip = testing_support::InstantiatePanel<ui::UnusedTalantsTooltip>("UnusedTalantsTooltip");
  world.RunFor(0.05);
  core::CardsEndLoadEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  EXPECT_FALSE(tooltip.isShown());
  // The -1 default proves that the 0 was stored by the card load and is not just a missing key.
  EXPECT_EQ(NetworkPrefs::GetInt("TalantsTooltipCounter", -1), 0);
}

TEST_F(SmallPanels, TheTokenLabelFollowsTheStoreOnEveryChange) {
  testing_support::LoadStore("a", {{"tokensCount", 7}});
  auto& viewer = testing_support::InstantiatePanel<ui::TokensViewer>("TokensViewer");
  world.RunFor(0.05);
  EXPECT_EQ(viewer.tokensCountText()->text(), "7");
  // The store already holds 4 here, yet the label keeps 7 until TokensChangeEvent is published.
  NetworkPrefs::SetInt("tokensCount", 4);
  EXPECT_EQ(viewer.tokensCountText()->text(), "7");
  core::GlobalEventManager::Get().GetEvent<core::TokensChangeEvent>().Publish();
  EXPECT_EQ(viewer.tokensCountText()->text(), "4");
}

// The end panel's closing word: hidden after a lost run, shown after a won one in the difficulty
// played; a difficulty without a word keeps the text it has.
TEST_F(SmallPanels, AWonRunsEndPanelSaysTheWordOfItsDifficulty) {
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  auto& difficult = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  // Plays one run's end. The difficulty and the result are set before the panel is activated, and
  // the outcome is copied out before panel and director are destroyed, so each call starts with
  // fresh ones.
  const auto endPanel = [&](bool won, int difficulty) {
    difficult.SetDifficult(difficulty);
    auto& director = engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
    auto& panel = testing_support::InstantiatePanel<hud::EndGamePanel>("EndGamePanel");
    auto* win = panel.transform().Find("content/winWindow")->gameObject().GetComponent<ui::WinWindow>();
    // The position in this list is the difficulty: 0 picks the easy term, 1 the normal one, 2 the
    // hard one.
    win->SetEndTextTKs({"tkWinTextEasy", "tkWinTextNormal", "tkWinTextHard"});
    if (won) {
      director.Win();
    } else {
      director.GameOver(false);
    }
    panel.gameObject().SetActive(true);
    world.RunFor(0.05);
    struct Shown {
      bool shown;
      std::string term;
    } seen{win->isShown(), win->endTextTerm()};
    engine::Destroy(panel.gameObject());
    engine::Destroy(director.gameObject());
    world.RunFor(0.05);
    return seen;
  };
  EXPECT_FALSE(endPanel(false, 1).shown);
  struct Case {
    int difficulty;
    const char* term;
  };
  for (const Case c : {Case{2, "tkWinTextHard"}, Case{0, "tkWinTextEasy"}, Case{1, "tkWinTextNormal"}}) {
    const auto seen = endPanel(true, c.difficulty);
    EXPECT_TRUE(seen.shown) << c.difficulty;
    EXPECT_EQ(seen.term, c.term) << c.difficulty;
  }
  // Has to exist before the run ends, or the logged line would be missed.
  testing_support::LogLines log;
  const auto unknown = endPanel(true, 5);
  EXPECT_TRUE(unknown.shown);
  // Difficulty 5 has no entry among the three terms. The panel was built anew for this call, so
  // the term is its own and not one carried over from the loop above.
  EXPECT_EQ(unknown.term, "tkWinTextNormal");
  EXPECT_TRUE(log.Has("WinWindow: no closing text for difficulty 5"));
}

}  // namespace
