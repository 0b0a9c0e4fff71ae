#pragma once
#include <cstdint>

#include "src/core/events/GlobalEvent.h"
#include "src/dungeon/objects/ChestController.h"

namespace core {

// A chest has dropped all of one player's loot, on that player's client.
struct ChestLootDropEndEventArgs {
  std::int32_t playerViewId = 0;  // the opener's hero
  dungeon::ChestController::ChestType chestType = dungeon::ChestController::ChestType::goldChest;
};
struct ChestLootDropEndEvent final : GlobalEvent<ChestLootDropEndEventArgs*> {};

}  // namespace core
