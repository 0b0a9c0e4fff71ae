#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct EndGameEventArgs;
}

namespace shop {

// The hero's in-run gold, on the networked hero; never below 0. At the end of a run the local
// player's gold goes to the gold-saving talent.
class GoldController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The "+N" of a coin pickup over the hero.
  static constexpr float kTextHeight = 2.2f;
  static constexpr engine::Color kGoldTextColor{1.0f, 0.8f, 0.2f};

  int goldval() const { return goldval_; }
  // Floors at 0 and tells the listeners the new amount.
  void set_goldval(int value);
  engine::Signal<int>& onGoldChange() { return onGoldChange_; }

  // A coin pickup of a random whole amount in [min, max] (min = max credits exactly that), plus the
  // hero's coin-gold perk share of it, with its "+N" over the hero and its sound.
  void SetGold(int min, int max);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  void OnEndGame(core::EndGameEventArgs* const& args);

  int goldval_ = 0;
  engine::Signal<int> onGoldChange_;
  core::Subscriptions subs_;
};

}  // namespace shop
