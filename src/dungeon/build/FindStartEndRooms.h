#pragma once
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/DungeonEventListener.h"

namespace dungeon {

// The simpler post-build listener: the kit's two furthest rooms become the start and the end room,
// and the master puts a networked end point into the end room.
class FindStartEndRooms : public engine::grid::DungeonEventListener {
 public:
  engine::Ref<engine::GameObject> levelStartPoint;
  std::string levelEndPointPrefaub;  // networked end point template; none when empty

  std::optional<engine::grid::Cell> startCell;
  std::optional<engine::grid::Cell> endCell;

  void OnPostDungeonBuild(engine::grid::Dungeon& dungeon, const engine::grid::GridDungeonModel& model) override;
  void OnDungeonDestroyed(engine::grid::Dungeon& dungeon) override;

  void SetStartingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell);
  void SetEndingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell);
  engine::GameObject* levelEndPoint() const { return levelEndPoint_.get(); }

 private:
  engine::Ref<engine::GameObject> levelEndPoint_;
};

}  // namespace dungeon
