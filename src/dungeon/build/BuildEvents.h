#pragma once
#include <memory>

#include "src/core/events/GlobalEvent.h"

namespace engine::grid {
class GridDungeonModel;
}

namespace dungeon {

struct DungeonCreateEventArgs {
  std::shared_ptr<const engine::grid::GridDungeonModel> dungeonGridModel;
};
// Published after each layout build, once navigation is rebuilt.
struct DungeonCreateEvent final : core::GlobalEvent<DungeonCreateEventArgs*> {};

}  // namespace dungeon

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct HeroEnterLevelEvent final : GlobalEvent<> {};

}  // namespace core
