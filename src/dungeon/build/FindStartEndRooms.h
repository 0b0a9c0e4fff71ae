#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/DungeonEventListener.h"

namespace dungeon {

// The simpler post-build listener: the kit's two furthest rooms become the start and the end room,
// and the master puts a networked end point into the end room.
class FindStartEndRooms : public engine::grid::DungeonEventListener {
 public:
  void set_levelStartPoint(engine::Ref<engine::GameObject> point) { levelStartPoint_ = std::move(point); }
  // The networked end point's template; none when empty.
  void set_levelEndPointPrefaub(std::string prefab) { levelEndPointPrefaub_ = std::move(prefab); }

  // The two furthest rooms of the last build; empty before one.
  const std::optional<engine::grid::Cell>& startCell() const { return startCell_; }
  const std::optional<engine::grid::Cell>& endCell() const { return endCell_; }

  void OnPostDungeonBuild(engine::grid::Dungeon& dungeon, const engine::grid::GridDungeonModel& model) override;
  void OnDungeonDestroyed(engine::grid::Dungeon& dungeon) override;

  void SetStartingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell);
  void SetEndingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell);
  engine::GameObject* levelEndPoint() const { return levelEndPoint_.get(); }

 private:
  engine::Ref<engine::GameObject> levelStartPoint_;
  std::string levelEndPointPrefaub_;
  std::optional<engine::grid::Cell> startCell_;
  std::optional<engine::grid::Cell> endCell_;
  engine::Ref<engine::GameObject> levelEndPoint_;
};

}  // namespace dungeon
