#pragma once
#include <utility>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/IntVector.h"

namespace engine::grid {
class DungeonRandom;
class GridDungeonBuilder;
class GridDungeonModel;
}

namespace dungeon {

// Inside every layout build, before corridors: moves the special-room volumes to free places next
// to the laid-out cells, drawing only from the kit's seeded random, so every client moves them alike.
class VolumesPlacer : public engine::Component {
 public:
  static constexpr int kMaxRedraws = 100;

  // The scene's room volumes, set once when the scene is built.
  struct Volumes {
    engine::Ref<engine::GameObject> startRoomVolume;
    engine::Ref<engine::GameObject> endRoomBossVolume;
    engine::Ref<engine::GameObject> endRoomPortalVolume;
    engine::Ref<engine::GameObject> chestRoomVolume;
    engine::Ref<engine::GameObject> chestRoom2Volume;
    engine::Ref<engine::GameObject> additionalVendorRoomVolume;
    engine::Ref<engine::GameObject> wellRoomVolume;
    engine::Ref<engine::GameObject> hostageRoomVolume;
  };

  const Volumes& volumes() const { return volumes_; }
  void SetVolumes(Volumes volumes) { volumes_ = std::move(volumes); }

  void Start() override;
  void OnDestroy() override;

  void OnMainLayoutBuilded(const engine::grid::GridDungeonModel& model, engine::grid::DungeonRandom& random);
  void CreateStartEndRooms(const engine::grid::GridDungeonModel& model);
  void CreateChestVendorWellRooms(const engine::grid::GridDungeonModel& model, engine::grid::DungeonRandom& random);
  static std::vector<const engine::grid::Cell*> FindFurthestRooms(const engine::grid::GridDungeonModel& model);
  bool IsInEndRoom(engine::grid::IntVector p) const;
  // Every volume, in the order the placer moves them.
  std::vector<engine::GameObject*> AllVolumes() const;

 private:
  engine::Ref<engine::grid::GridDungeonBuilder> gridDungeonBuilder_;
  std::uint64_t hook_ = 0;
  engine::Ref<engine::GameObject> endRoomVolume_;
  Volumes volumes_;
};

}  // namespace dungeon
