#pragma once
#include <string>
#include <vector>

#include "src/core/events/GlobalEvent.h"
#include "src/shop/RewardData.h"

namespace shop {

// Opens a chest, named by its definition; the opening panel shows its rewards.
struct OnOpenChestEvent final : core::GlobalEvent<std::string> {};
// Opens and grants each chest of the list, by definition name; an empty list does nothing.
struct OnOpenChestsEvent final : core::GlobalEvent<std::vector<std::string>> {};
// The chest-gold animation ended; item tiles refresh their labels.
struct OnChestGoldGettedEvent final : core::GlobalEvent<> {};
// A level chest opened at this point number; the level chest panel rolls its reward.
struct OnLevelChestInteractEvent final : core::GlobalEvent<int> {};
// Chests a transaction rolled and granted already, for the opening to show.
struct OnChestsRewardsEvent final : core::GlobalEvent<std::vector<ChestRoll>> {};
// The panel with all the items of an opened chest was closed.
struct OnChestRewardsGotEvent final : core::GlobalEvent<> {};
// The flying tokens arrived at the battle pass button.
struct TokenAnimationEndEvent final : core::GlobalEvent<> {};

}  // namespace shop

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct ChestOpenEvent final : GlobalEvent<int> {};

}  // namespace core
