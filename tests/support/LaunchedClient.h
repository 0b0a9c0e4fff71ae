#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Context;
}
namespace scenes {
class LocalServers;
}

namespace testing_support {

// One client of a stepped world started as the game starts at launch, from build index 0. Its
// frames hold for the game server's answers: each comes in the frame after its request.
class LaunchedClient {
 public:
  static constexpr double kStartLimitSeconds = 30.0;
  // Real time a frame holds at most for an answer; a loaded machine's server answers well within.
  static constexpr int kAnswerWaitMilliseconds = 10000;

  explicit LaunchedClient(TestWorld& world, int index = 0) : world_(world), index_(index) {}

  // beforeLoad runs in the client's context just before the first scene loads.
  engine::Context& Launch(scenes::LocalServers& servers, const std::function<void()>& beforeLoad = {});
  // Plays the client once as a new account into the tutorial, records a run and restarts it: its
  // new context, yet to be launched, belongs to a returning player. False when the first start
  // or its save did not finish. beforeLoad is the first start's; inTutorial runs in the client's
  // context with the run's record, and is saved with it.
  bool MakeReturning(scenes::LocalServers& firstServers, const std::function<void()>& beforeLoad = {},
                     const std::function<void()>& inTutorial = {});

  // Later launches' in-process game server, and the client's clock, start at these seconds since the
  // epoch: a road that needs a season or a day runs on the same date whenever it runs.
  void PinClock(long long secondsSinceEpoch) { serverSettings_.clockStart = secondsSinceEpoch; }

  engine::Context& context() const { return world_.client(index_); }
  std::string ActiveScene() const;
  bool RunUntilScene(const std::string& name, double limitSeconds = kStartLimitSeconds);
  // Until the main menu has loaded and its play button takes presses (the login panel hands over
  // once the lobby is joined: from then on the play controls follow the lobby).
  bool RunUntilTheMenuOpens(double limitSeconds);
  // Waits until every store write of the client is confirmed by the server.
  bool RunUntilSaved();
  // The value the in-process game server keeps for the client's account (read from its SQLite
  // file beside the device's settings); none when it keeps none.
  std::optional<engine::Json> StoredOnServer(const std::string& key) const;
  // What the client's store holds for each of the keys, by key (null for one it holds nothing for).
  engine::Json StoredValues(const std::vector<std::string>& keys) const;
  // What each later launch asks of its servers (their clock, for one).
  void set_serverSettings(const scenes::ServerSettings& settings) { serverSettings_ = settings; }

 private:
  TestWorld& world_;
  int index_;
  scenes::ServerSettings serverSettings_;
};

}  // namespace testing_support
