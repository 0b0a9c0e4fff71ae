#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Rectangle.h"

namespace engine::grid {

class Dungeon;

// A box in the world, centred on its object, that takes part in one dungeon's builds while its
// object is active.
class DungeonVolume : public Component {
 public:
  Vector3 size() const { return size_; }  // world units
  void set_size(Vector3 size) { size_ = size; }
  Dungeon* dungeon() const;
  void set_dungeon(Dungeon* dungeon);

  // The grid tiles the volume covers: centred on its grid position, at least one tile each way.
  Rectangle GridBounds() const;
  // Whether a world point lies inside the volume's box on x and z.
  bool ContainsXZ(Vector3 world) const;

 private:
  Vector3 size_{4.0f, 4.0f, 4.0f};
  Ref<Dungeon> dungeon_;
};

}  // namespace engine::grid
