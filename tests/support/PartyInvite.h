#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A party formed the way players form one, every step a click on a widget found by its path: the
// first player befriends each other player by id in the social screen, invites them from its
// friends list, each accepts from the invitation pop-up, and the first closes the social screen.
// Its steps use gtest assertions: check HasFatalFailure() after each.
class PartyInvite {
 public:
  static constexpr double kLimitSeconds = 60.0;
  static constexpr const char* kPlayButton = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/MainScreen/PlayControls/playButtonCanvas/PlayButton";

  // hands[i] is client i's player.
  PartyInvite(TestWorld& world, const std::vector<std::unique_ptr<PlayerHands>>& hands);

  // Waits until every client stands in its menu, online on the messaging channel with its writes
  // saved, and closes the progress pack the menu pops up; then the account ids are known.
  void WaitInTheMenus();
  // The first player leads every other one, with no invitation left pending.
  void Form();
  // The first player befriends every other one in the social screen and closes it.
  void BefriendEveryone();

  const std::vector<std::string>& ids() const { return ids_; }

 private:
  bool Online(int i);
  bool ClickWhenShown(int i, const std::string& path);
  std::vector<std::string> Members(int i);
  void Befriend(int friendIndex);

  TestWorld& world_;
  const std::vector<std::unique_ptr<PlayerHands>>& hands_;
  std::vector<std::string> ids_;
};

}  // namespace testing_support
