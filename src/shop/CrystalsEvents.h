#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
}

namespace shop {

// Crystals already stored by the publisher, to fly to the counter; from is read during the
// publication only.
struct CrystalsRewardArgs {
  int count = 0;
  const engine::Transform* from = nullptr;
  float spread = 0;
};

struct OnCrystalsRewardEventGet final : core::GlobalEvent<CrystalsRewardArgs> {};
struct OnCrystalsBuyTransactionSuccessEvent final : core::GlobalEvent<CrystalsRewardArgs> {};
// One flying crystal landed with this value.
struct Crystal2DGetEvent final : core::GlobalEvent<int> {};
struct OnCrystalPanelPressed final : core::GlobalEvent<> {};
// A price in crystals could not be paid; the not-enough-crystals panel opens.
struct OnPurchaseForCrystalsFailEvent final : core::GlobalEvent<> {};

}  // namespace shop
