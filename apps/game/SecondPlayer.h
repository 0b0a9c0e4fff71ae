#pragma once
#include <filesystem>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"

namespace scenes {
class LocalServers;
struct ServerSettings;
}  // namespace scenes

// A second player of this process: a windowless client with a device of its own, against the
// same servers, that takes the road to a run once the first player stands in one, and so joins
// that run's open room as a stranger's client would.
class SecondPlayer {
 public:
  SecondPlayer(scenes::LocalServers& servers, const scenes::ServerSettings& settings, const std::filesystem::path& device);
  SecondPlayer(const SecondPlayer&) = delete;
  SecondPlayer& operator=(const SecondPlayer&) = delete;

  void Step(float delta);
  // In the run with its own hero.
  bool arrived();
  const std::string& error() const { return road_.error(); }

 private:
  engine::Context context_;
  SceneRoad road_;
};
