#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace modes {

// A time-mode map's constant spawn areas: the master makes each with its wave area once the map
// is up, each on one of the run's waves drawn from the controller.
class TimeModeSpawnAreas final : public engine::Component {
 public:
  static constexpr float kRadius = 8.0f;
  static constexpr int kLevel = 1;

  void SetPoints(std::vector<engine::Vector3> points) { points_ = std::move(points); }
  void Start() override;

 private:
  std::vector<engine::Vector3> points_;
};

}  // namespace modes
