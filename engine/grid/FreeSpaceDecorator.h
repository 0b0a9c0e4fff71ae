#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace engine::grid {

class GridDungeonModel;

// Dresses the empty ground around a built dungeon: marker is placed at the centre of every empty
// tile within distanceFromEdge tiles (on x and z) of a floor tile.
class FreeSpaceDecorator : public Component {
 public:
  int distanceFromEdge = 2;

  const TemplateRef& marker() const { return marker_; }
  void set_marker(TemplateRef marker) { marker_ = std::move(marker); }

  // World positions of the free tiles, row by row from the lowest z.
  std::vector<Vector3> FreePositions(const GridDungeonModel& model) const;
  // Instantiates marker at every free position under parent (nothing without a marker).
  void Decorate(const GridDungeonModel& model, Transform& parent) const;

 private:
  TemplateRef marker_;
};

}  // namespace engine::grid
