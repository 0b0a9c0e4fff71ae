#pragma once
#include <functional>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
}

namespace shop {

// A gold grant to fly to the counter. alreadyStored: the publisher wrote "Gold" itself, so the
// wallet must not add the amount a second time. from is read during the publication only.
struct GoldRewardArgs {
  int amount = 0;
  const engine::Transform* from = nullptr;
  float spread = 0;
  std::function<void()> onSpawnEnd;
  bool alreadyStored = false;
};

struct OnGoldRewardEventGet final : core::GlobalEvent<GoldRewardArgs> {};
struct OnGoldPurchasedEvent final : core::GlobalEvent<GoldRewardArgs> {};
// "Gold" was written elsewhere; gold counters reload.
struct GoldChangeEvent final : core::GlobalEvent<> {};
// One flying coin landed with this value.
struct Coin2DGetEvent final : core::GlobalEvent<int> {};
struct OnGoldPanelPressed final : core::GlobalEvent<> {};
// A price in gold could not be paid; the not-enough-resources panel opens.
struct OnPurchaseForGoldFailEvent final : core::GlobalEvent<> {};
// Sends the player to the shop's resources tab.
struct OnOpenShopResourcesEvent final : core::GlobalEvent<> {};
// A gold effect gave the hero this much in-run gold.
struct OnGetGoldEffectApplyEvent final : core::GlobalEvent<int> {};

}  // namespace shop
