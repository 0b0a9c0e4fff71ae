#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

// Something that happens in a run once the own hero stands in it, for a look at the windows it
// brings: "hero-dies" (the revive countdown), "run-lost" (the statistics window proceeded to the
// end-of-run panel).
class RunMoment final : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 2> kMoments = {"hero-dies", "run-lost"};
  static bool Known(std::string_view moment);
  // Waits in the current scene for the own hero, then plays the moment once.
  static void Start(const std::string& moment);
  // Started and not played out yet (the fallen hero's, until the revive window shows).
  static bool Pending();

  void Update() override;

 private:
  std::string moment_;
  bool loadingFaded_ = false;
  bool played_ = false;
};
