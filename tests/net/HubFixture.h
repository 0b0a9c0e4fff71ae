#pragma once
#include <string>

#include "tests/support/NetFixture.h"

namespace net {
class CitadelManager;
class GameSearcher;
class PlayersGroupController;
}
namespace social {
class GroupPanelController;
}

namespace net_tests {

using testing_support::NetFixture;

// The three clients of NetFixture, each with a player name, a hub manager, the room search with its
// party controller, and a party panel.
class HubFixture : public NetFixture {
 public:
  static constexpr const char* kNames[3] = {"Ann", "Bob", "Cid"};

  explicit HubFixture(realtime::LoopbackSettings settings = {});
  net::CitadelManager& hub(int i);
  net::GameSearcher& searcher(int i);
  net::PlayersGroupController& group(int i);
  social::GroupPanelController& panel(int i);
  void SetName(int i, const std::string& name);
  // Client i's own hub room, created by its hub manager.
  void EnterOwnHubRoom(int i);
};

}  // namespace net_tests
