#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/mutations/Mutation.h"

namespace core {
struct InventoryItem;
}
namespace effects {
class GameEffect;
}

namespace player {

// What the mutations that repeat a used item share: the item's effect applied once more to the
// hero after the delay, with its sound and visual at the hero.
class SecondUseMutation : public Mutation {
 protected:
  void SetUp(float timeDelay);
  // item is a copy: the used one may be gone by the time the second use comes.
  void StartSecondUse(const effects::GameEffect& effect, std::shared_ptr<core::InventoryItem> item);

  core::Subscriptions subs_;

 private:
  engine::Routine SecondUse(const effects::GameEffect* effect, std::shared_ptr<core::InventoryItem> item);

  float timeDelay_ = 0;
  engine::Ref<engine::GameObject> curPlayer_;
};

}  // namespace player
