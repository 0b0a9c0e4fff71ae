#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/ui/modes/PlayersCountPanelController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> Shown(const engine::Dropdown& dropDown) {
  std::vector<std::string> texts;
  for (const auto& option : dropDown.options()) texts.push_back(option.text);
  return texts;
}

TEST(PlayersCount, OffersTheCountsFromTheSmallestAllowedAndSetsTheSearchedRoomSize) {
  struct Case {
    const char* name;
    int smallest;  // 0: as the menu opens
    int picked;
    std::vector<std::string> offered;
    int roomSize;
  };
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
    if (c.smallest) panel.SetButtonsByPlayersCount(c.smallest);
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
  panel.dropDown()->set_value(1);
  engine::Localization::SetCurrentLanguage("Russian");
  const std::vector<std::string> expected = {"1 игрок", "2 игрока", "3 игрока"};
  EXPECT_EQ(Shown(*panel.dropDown()), expected);
  EXPECT_EQ(panel.dropDown()->value(), 1) << "the pick stays";
}

}  // namespace
