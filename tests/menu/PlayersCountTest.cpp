/*
 * Checks the dropdown that sets the size of the room to search for: which counts it offers and
 * which size reaches the searcher. The lowest count comes from a direct call on the panel or from
 * the party's size, and a pick is an index into the offered list, so the room size is the lowest
 * count plus the index. After the panel's first frame, the tests change the pick, the language or
 * the party and read the results without another step, so they rely on each change taking effect
 * within its call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/modes/PlayersCountButton.h"
#include "src/ui/modes/PlayersCountPanelController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// Keeps the options in display order, so comparing the result checks their number and order as
// well as their wording.
std::vector<std::string> Shown(const engine::Dropdown& dropDown) {
  std::vector<std::string> texts;
  for (const auto& option : dropDown.options()) texts.push_back(option.text);
  return texts;
}

TEST(PlayersCount, OffersTheCountsFromTheSmallestAllowedAndSetsTheSearchedRoomSize) {
  struct Case {
    const char* name;
    int smallest;  // 0: as the menu opens
    // An index into the offered list, not a number of players.
    int picked;
    std::vector<std::string> offered;
    int roomSize;
  };
  // With two at least and index 1 picked, the list starts at two players, so the size is 2 + 1 =
  // 3; the same index in the full list would mean 2.
  const Case cases[] = {
      {"as the menu opens", 0, 0, {"tkOnePlayer", "tkTwoPlayers", "tkThreePlayers"}, 1},
      {"three picked", 0, 2, {"tkOnePlayer", "tkTwoPlayers", "tkThreePlayers"}, 3},
      {"two at least", 2, 0, {"tkTwoPlayers", "tkThreePlayers"}, 2},
      {"two at least, three picked", 2, 1, {"tkTwoPlayers", "tkThreePlayers"}, 3},
      {"three at least", 3, 0, {"tkThreePlayers"}, 3},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld world;
    engine::ContextScope scope(world.client(0));
    net::GameSearcher& searcher = engine::GameObject::Create("Searcher").AddComponent<net::GameSearcher>();
    auto& panel = testing_support::InstantiatePanel<ui::PlayersCountPanelController>("PlayersCount");
    world.Step();
    // Zero skips the call, so those rows test the list the panel builds by itself.
    if (c.smallest) panel.SetButtonsByPlayersCount(c.smallest);
    // Picked after the list is set, because the same index means another count once the list
    // starts elsewhere.
    panel.dropDown()->set_value(c.picked);
    std::vector<std::string> offered;
    for (const std::string& term : c.offered) offered.push_back(engine::Localization::Translate(term));
    EXPECT_EQ(Shown(*panel.dropDown()), offered) << c.name;
    EXPECT_EQ(searcher.maxPlayers(), c.roomSize) << c.name;
  }
}

TEST(PlayersCount, TheOptionsFollowTheLanguage) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  auto& panel = testing_support::InstantiatePanel<ui::PlayersCountPanelController>("PlayersCount");
  world.Step();
  // A pick other than the first entry, so that a rebuild which reset the choice to 0 would show.
  panel.dropDown()->set_value(1);
  engine::Localization::SetCurrentLanguage("Russian");
  // Written out instead of looked up, so options left in the former language or shown as raw terms
  // fail.
  const std::vector<std::string> expected = {"1 игрок", "2 игрока", "3 игрока"};
  EXPECT_EQ(Shown(*panel.dropDown()), expected);
  EXPECT_EQ(panel.dropDown()->value(), 1) << "the pick stays";
}

// A party is offered its own size up; offering a single count greys and locks the chooser, and the
// party's end (which the party publishes as a change) offers every count again in its own colour.
TEST(PlayersCount, APartyIsOfferedItsOwnSizeUp) {
  struct Step {
    const char* name;
    std::vector<std::string> party;  // empty: alone
    std::vector<std::string> offered;
    int roomSize;
    bool blocked;
  };
  // The steps run in order on one panel, each starting from the state the last one left: going
  // from three to two must unlock the chooser, and returning to three must lock it again. Nothing
  // is picked here, so the room size has to follow the party by itself.
  const Step steps[] = {
      {"a party of three", {"a", "b", "c"}, {"tkThreePlayers"}, 3, true},
      {"one member left", {"a", "b"}, {"tkTwoPlayers", "tkThreePlayers"}, 2, false},
      {"back to three", {"a", "b", "c"}, {"tkThreePlayers"}, 3, true},
      {"the party ended", {}, {"tkOnePlayer", "tkTwoPlayers", "tkThreePlayers"}, 1, false},
  };
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  net::GameSearcher& searcher = engine::GameObject::Create("Searcher").AddComponent<net::GameSearcher>();
  // Joined before the menu opened: the first frame offers the party's size already.
  social::GroupController::SetGroup(true, {"a", "b"});
  auto& panel = testing_support::InstantiatePanel<ui::PlayersCountPanelController>("PlayersCount");
  const engine::Image* image = panel.dropDown()->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(panel.button(), nullptr);
  // A copy taken before the first frame, to compare with once the lock is lifted.
  const engine::Color own = image->color();
  // If the two colours were equal, the colour check in the loop could not tell locked from
  // unlocked.
  ASSERT_NE(own, ui::PlayersCountButton::blockButtonColor);
  world.Step();
  // A party of two leaves two and three players on offer, with two as the searched size.
  EXPECT_EQ(Shown(*panel.dropDown()).size(), 2u);
  EXPECT_EQ(searcher.maxPlayers(), 2);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The group is set before the event because the event carries no data; a listener can learn
    // the new size only from the group's state. An empty party passes false, which ends the group.
    social::GroupController::SetGroup(!step.party.empty(), step.party);
    core::GlobalEventManager::Get().GetEvent<social::OnGroupChangeEvent>().Publish();
    std::vector<std::string> offered;
    for (const std::string& term : step.offered) offered.push_back(engine::Localization::Translate(term));
    EXPECT_EQ(Shown(*panel.dropDown()), offered);
    EXPECT_EQ(searcher.maxPlayers(), step.roomSize);
    EXPECT_EQ(panel.dropDown()->interactable(), !step.blocked);
    EXPECT_EQ(image->color(), step.blocked ? ui::PlayersCountButton::blockButtonColor : own);
  }
}

}  // namespace
