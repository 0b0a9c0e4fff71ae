#pragma once
#include <filesystem>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"
#include "engine/Math.h"
#include "src/core/events/Subscriptions.h"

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
  // In the run with its own hero, which then stands beside the first player's.
  bool arrived();
  const std::string& error() const { return road_.error(); }
  // Its hero takes a blow it can't live through ("party-defeat": both heroes fall).
  void HeroFalls();
  // It opens its HUD's emoji row and picks the first ("emoji-shown").
  void PicksEmoji();

 private:
  static constexpr engine::Vector3 kAside{1.5f, 0.0f, 0.0f};

  void OnHeroEnterLevel();

  engine::Context context_;
  SceneRoad road_;
  core::Subscriptions subs_;  // in context_'s bus, so it goes first
  bool heroSeated_ = false;   // the level's build has seated the hero on its spawn
  bool steppedAside_ = false;
};
