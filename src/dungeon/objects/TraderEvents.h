#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace dungeon {
class TraderController;
}

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct BuyItemEvent final : GlobalEvent<> {};

struct RebuildLevelEventArgs {};
struct RebuildLevelEvent final : GlobalEvent<RebuildLevelEventArgs*> {};

struct ShopActiveEvent final : GlobalEvent<bool> {};
struct ShopChangeStateEvent final : GlobalEvent<bool> {};

struct UseShopEventArgs {
  UseShopEventArgs(engine::GameObject* vendorGo_, bool isShopOpen_)
      : vendorGo(vendorGo_), isShopOpen(isShopOpen_) {}
  engine::GameObject* vendorGo;
  bool isShopOpen;
};
struct UseShopEvent final : GlobalEvent<UseShopEventArgs*> {};

// The local hero stepped into a trader's theft zone (canSteal, that trader) or out of it (false, none).
struct StealFromTraderActiveEventArgs {
  bool canSteal = false;
  dungeon::TraderController* traderController = nullptr;
};
struct StealFromTraderActiveEvent final : GlobalEvent<StealFromTraderActiveEventArgs*> {};

}  // namespace core
