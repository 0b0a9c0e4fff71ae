#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Context;
}

// Takes the game to a named scene the way a player gets there, against the servers the game
// plays with. A new account's start runs FirstScene -> "LoadingScene" -> "Tutorial". For the
// scenes past the tutorial the account is one that has played it: once its store has loaded, its
// tutorial is marked passed, and the loading scene takes it to "MainMenu" as it takes a returning
// player; the play button starts a run in "Generated"; the run's director takes the player on to
// the hub "Сitadel". Each step waits until the scene it starts from is ready for it.
class SceneRoad {
 public:
  // The scenes a road leads to, in the order the road passes them.
  static constexpr std::array<std::string_view, 5> kScenes = {"LoadingScene", "Tutorial", "MainMenu", "Generated",
                                                              "\xD0\xA1itadel"};
  static bool Leads(std::string_view scene);

  // Takes its steps inside the context's frames, after their Update, so the scene loads they
  // start happen at the frame's end as the game's own do. beforeRun runs in the main menu just
  // before the play button starts the run. Without passMenuTutorial only the tutorial level is
  // marked passed: the menu opens on its tutorial.
  SceneRoad(engine::Context& context, std::string target, std::function<void()> beforeRun = {},
            bool passMenuTutorial = true);
  ~SceneRoad();
  SceneRoad(const SceneRoad&) = delete;
  SceneRoad& operator=(const SceneRoad&) = delete;

  bool arrived() const;
  // Set when the target can't be reached from where the game is (logged once).
  const std::string& error() const { return error_; }

 private:
  void OnUpdate();
  void StepFrom(const std::string& scene);

  engine::Context& context_;
  std::uint64_t hook_ = 0;
  std::string target_;
  std::function<void()> beforeRun_;
  bool passMenuTutorial_ = true;
  std::string error_;
  std::string scene_;        // the active scene at the last frame
  float sceneSince_ = 0;     // unscaled time it has been active
  std::string steppedFrom_;  // the scene the last step was taken in, until another loads
};
