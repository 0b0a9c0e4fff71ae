#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dungeon {
class Angel;
}

namespace modes {

// Places the run's jinns once, on points of the frame scene drawn so that any two stand farther
// apart than the controller's jinn distance. Jinns are local: the run is offline.
class TimeModeJinnsSpawner final : public engine::Component {
 public:
  struct Point {
    engine::Vector3 position;
    engine::Quaternion rotation{1, 0, 0, 0};
  };

  void SetPoints(std::vector<Point> points) { points_ = std::move(points); }
  void Start() override;
  const std::vector<engine::Ref<dungeon::Angel>>& jinns() const { return jinns_; }

 private:
  std::vector<Point> points_;
  std::vector<engine::Ref<dungeon::Angel>> jinns_;
};

}  // namespace modes
